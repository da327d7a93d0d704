#pragma once

#include "core/BindableBase.h"
#include "ui/Layout.h"
#include "ui/controls/CollectionModel.h"
#include "ui/grid/DataGridBase.h"

namespace Velq {

/// A table over an ObservableCollection<Ref<Row>> that reads only the rows on screen. Its value is the selected row.
template <class Row>
class DataGrid : public DataGridBase
{
public:
    /// A column, and what it shows of a row: a member, a getter or a function giving text or a Cell.
    struct Column
    {
        DataGridColumn Definition;
        std::function<Cell(const Row&)> Read;
    };

    static DataGrid* Make(const char* name, const QString& accessibleName, std::vector<Column> columns)
    {
        return Velq::Make<DataGrid>(name, accessibleName, std::move(columns));
    }

    DataGrid(const QString& accessibleName, std::vector<Column> columns)
        : DataGridBase(DefinitionsOf(columns)),
          _readers(std::move(columns)),
          _model(new CollectionModel<Ref<Row>>(int(_readers.size()), std::bind_front(&DataGrid::Read, this), this))
    {
        setAccessibleName(accessibleName);
        Attach(_model);
    }

    void SetItems(const ObservableCollection<Ref<Row>>* rows) { _model->SetSource(rows); }

    /// Rows for which this holds stand on a wash of the accent colour.
    void SetHighlight(std::function<bool(const Row&)> isHighlighted) { _isHighlighted = std::move(isHighlighted); }

    /// Null where there is no such row.
    Ref<Row> RowAt(int row) const { return _model->At(row); }

    Ref<Row> Value() const { return RowAt(SelectedRow()); }

    void SetValue(const Ref<Row>& selected)
    {
        if (selected != Value())
            SelectRow(selected ? _model->FindRow([&](const Ref<Row>& row) { return row == selected; }) : -1);
    }

private:
    static std::vector<DataGridColumn> DefinitionsOf(const std::vector<Column>& columns)
    {
        std::vector<DataGridColumn> definitions;
        definitions.reserve(columns.size());
        for (const Column& column : columns)
            definitions.push_back(column.Definition);
        return definitions;
    }

    std::any ItemAt(int row) const override { return RowAt(row); }

    QVariant Read(const Ref<Row>& row, int column, int role) const
    {
        const auto& read = _readers.at(std::size_t(column)).Read;
        switch (role) {
        case CellRole:
            // Only rows that have been on screen are watched for changes.
            if constexpr (std::derived_from<Row, BindableBase>)
                connect(row.get(), &BindableBase::PropertyChanged, viewport(), qOverload<>(&QWidget::update),
                        Qt::UniqueConnection);
            return QVariant::fromValue(read(*row));
        case Qt::DisplayRole:
            return read(*row).Content;
        case HighlightRole:
            return _isHighlighted && _isHighlighted(*row);
        default:
            return {};
        }
    }

    std::vector<Column> _readers;
    std::function<bool(const Row&)> _isHighlighted;
    CollectionModel<Ref<Row>>* _model;
};

} // namespace Velq
