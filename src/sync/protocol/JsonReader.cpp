/*
 * Fills C++ values straight from the parser's events. Each value asks NextSlot where it belongs:
 * in the root, in a new item of the open list, or in the member that the last key chose. The stack
 * of levels mirrors the objects and arrays now open, and a slot without a shape has its value read
 * and dropped. A failure leaves as a JsonError, by which time the target may be partly filled.
 */
#include "sync/protocol/JsonReader.h"

#include "sync/protocol/Json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>

namespace Velq {
namespace {

/// Far beyond any real message. Products nest, and destroying them recurses as deep as they do.
constexpr std::size_t MaxDepth = 64;

class Reader final : public nlohmann::json::json_sax_t
{
public:
    explicit Reader(JsonShape::Slot root) : _next(root) {}

    bool null() override { return Assign({JsonScalar::Null, {}}); }
    bool boolean(bool value) override { return Assign({JsonScalar::Boolean, value ? "true" : "false"}); }
    bool number_integer(number_integer_t value) override { return AssignInteger(value); }
    bool number_unsigned(number_unsigned_t value) override { return AssignInteger(value); }
    bool string(string_t& value) override { return Assign({JsonScalar::String, value}); }
    bool binary(binary_t&) override { return false; }

    bool number_float(number_float_t, const string_t& text) override
    {
        // The lexer has replaced the point with the one of the process's locale.
        std::string digits = text;
        // In "1,5" the comma is the first character outside the set and becomes a point; "1e5" has
        // none and stays as it is.
        if (const auto point = digits.find_first_not_of("0123456789+-eE"); point != std::string::npos)
            digits[point] = '.';
        return Assign({JsonScalar::Number, digits});
    }

    bool start_object(std::size_t) override { return Open(&JsonShape::OpenObject); }
    bool start_array(std::size_t) override { return Open(&JsonShape::OpenArray); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override
    {
        // Cleared first, or the value of an unknown member would land in the member before it.
        _next = {};
        Level& level = _levels.back();
        const std::size_t count = level.Shape ? level.Shape->Members.size() : 0;
        // Members nearly always come in order, so the search goes on from the last one found.
        for (std::size_t tried = 0; tried < count; ++tried) {
            // The index ends one past the match and wraps: after the last of three members it is
            // 3, and 3 % 3 starts again at 0. An unknown name tries each member once and leaves
            // the starting place unchanged.
            const JsonShape::Member& member = level.Shape->Members[level.NextMember++ % count];
            if (member.Name == name) {
                _next = member.In(level.Target);
                level.Member = member.Name;
                break;
            }
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        throw JsonError(QString("not valid JSON at byte %1").arg(position));
    }

private:
    /// An open object or array. It has no shape when it lies in a member that we do not know.
    struct Level : JsonShape::Slot
    {
        std::string_view Member;
        std::size_t NextMember = 0;
    };

    // Call it once for each value, since in a list every call appends an item.
    JsonShape::Slot NextSlot()
    {
        if (_levels.empty())
            return _next;
        const Level& level = _levels.back();
        if (!level.Shape)
            return {};
        return level.Shape->Append ? level.Shape->Append(level.Target) : _next;
    }

    bool Assign(JsonScalar value)
    {
        const JsonShape::Slot slot = NextSlot();
        if (slot.Shape && !slot.Shape->Assign(slot.Target, value))
            RejectValue();
        return true;
    }

    bool AssignInteger(std::integral auto value)
    {
        // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so the conversion
        // always fits. The digits live only until Assign returns.
        std::array<char, 24> digits;
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        return Assign({JsonScalar::Number, {digits.data(), end}});
    }

    bool Open(void* (*JsonShape::*open)(void*))
    {
        // Levels inside unknown members count too.
        if (_levels.size() == MaxDepth)
            throw JsonError("JSON nested too deeply");
        JsonShape::Slot slot = NextSlot();
        if (slot.Shape) {
            // A null function means that the type cannot be read from this kind, such as an array
            // where a record belongs.
            if (!(slot.Shape->*open))
                RejectValue();
            slot.Target = (slot.Shape->*open)(slot.Target);
        }
        _levels.push_back({slot});
        return true;
    }

    bool Close()
    {
        _levels.pop_back();
        return true;
    }

    // Names the members that lead to the value, such as Products.Price. Lists add nothing to the
    // path, and at the root it is empty.
    [[noreturn]] void RejectValue() const
    {
        QStringList path;
        for (const Level& level : _levels) {
            if (!level.Member.empty())
                path.append(QString::fromLatin1(level.Member.data(), qsizetype(level.Member.size())));
        }
        throw JsonError(path.isEmpty() ? "JSON of an unexpected kind" : "unexpected value in " + path.join('.'));
    }

    std::vector<Level> _levels;
    JsonShape::Slot _next;
};

} // namespace

void ReadJson(const QByteArray& json, JsonShape::Slot root)
{
    Reader reader(root);
    nlohmann::json::sax_parse(json.begin(), json.end(), &reader);
}

} // namespace Velq
