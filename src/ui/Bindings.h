#pragma once

#include "core/BindableBase.h"
#include "core/Ref.h"
#include "core/Text.h"
#include "ui/controls/Editor.h"

#include <QLabel>

#include <functional>
#include <optional>
#include <vector>

namespace Velq {

/// What Bindings does whatever its source is.
class BindingsBase : public QObject
{
public:
    /// Reads every binding again. Only needed for state that changes without an announcement.
    void Refresh();

protected:
    /// `force` shows the value even if it is the one shown last.
    using Update = std::function<void(bool force)>;

    void Watch(const BindableBase* previous, const BindableBase* next);
    std::size_t Add(Update update);
    /// Runs a setter and then shows what the source made of the value. A failure is reported, not thrown into Qt.
    void WriteBack(std::size_t binding, const std::function<void()>& set);

private:
    std::vector<Update> _updates;
};

/// Ties widgets to one view model, a line each. Make it a member of the widget that owns them, and bind after layout.
///
///     _bind.Text(total, [](auto& ticket) { return Format::Currency(ticket.Total()); });
///     _bind.Enabled(saveButton, &TicketViewModel::IsModified);
///     _bind.TwoWay(wellName, &TicketViewModel::WellName, &TicketViewModel::SetWellName);
///
/// Any announcement of the source has every getter read again, so a binding names no property and cannot miss one.
/// A widget is touched only when its own value changed, so text that is being typed is left alone.
template <class Source>
class Bindings : public BindingsBase
{
public:
    explicit Bindings(Ref<Source> source = nullptr) { SetSource(std::move(source)); }

    /// Without a source, bound widgets are hidden or disabled, or keep what they show.
    void SetSource(Ref<Source> source)
    {
        const Ref<Source> previous = std::exchange(_source, std::move(source));
        Watch(previous.get(), _source.get());
    }

    template <class Get, class Show>
    std::size_t OneWay(Get get, Show show)
    {
        using Value = std::decay_t<std::invoke_result_t<Get, Source&>>;
        return Add([this, get, show, shown = std::optional<Value>()](bool force) mutable {
            if (!_source)
                return;
            const Value value = std::invoke(get, *_source);
            if (force || !shown || !(*shown == value)) {
                shown.emplace(value);
                show(value);
            }
        });
    }

    template <class Get>
    void Text(QLabel* label, Get get)
    {
        OneWay(get, [label](const Velq::Text& text) { label->setText(text.OrEmpty()); });
    }

    template <class Get>
    void Visible(QWidget* widget, Get get)
    {
        widget->hide();
        OneWay(get, [widget](bool visible) { widget->setVisible(visible); });
    }

    template <class Get>
    void Enabled(QWidget* widget, Get get)
    {
        widget->setEnabled(false);
        OneWay(get, [widget](bool enabled) { widget->setEnabled(enabled); });
    }

    /// `get` gives a reference to an ObservableCollection, which the control then follows by itself.
    template <class Control, class Get>
    void Items(Control* control, Get get)
    {
        OneWay([get](Source& source) { return &std::invoke(get, source); },
               [control](const auto* items) { control->SetItems(items); });
    }

    /// The editor decides when it writes back; see ui/controls/Editor.h.
    template <class Editor, class Get, class Set>
    void TwoWay(Editor* editor, Get get, Set set)
    {
        const std::size_t binding = OneWay(get, [editor](const auto& value) { editor->SetValue(value); });
        connect(editor, &Editor::Edited, this, [this, editor, set, binding] {
            if (const Ref<Source> source = _source)
                WriteBack(binding, [&] { std::invoke(set, *source, editor->Value()); });
        });
    }

    /// For a setter that answers false to text that it does not understand: the editor shows what is kept, and says so.
    template <class Editor, class Get, class Set>
    void TwoWayParsed(Editor* editor, Get get, Set set)
    {
        TwoWay(editor, get, [editor, get, set](Source& source, const auto& value) {
            if (!std::invoke(set, source, value))
                SayNotUnderstood(editor, std::invoke(get, source));
        });
    }

private:
    Ref<Source> _source;
};

} // namespace Velq
