/*
 * Converts the protocol's messages to and from JSON, guided by the described members of each type.
 * Writing recurses through the Write overloads, which append straight to one byte array. Reading
 * goes through JsonShape tables: SlotOf pairs a target with the table of its type, and ReadJson
 * follows these slots from the message down to its scalars. The templates at the end are the entry
 * points and exist only for the message types listed there.
 */
#include "sync/protocol/Json.h"

#include "core/Members.h"
#include "sync/protocol/JsonReader.h"

#include <charconv>

namespace Velq {
namespace {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

// The first test matches a NullableList of any item type, the second a std::vector.
template <class T>
concept Sequence = boost::mp11::mp_similar<T, NullableList<int>>::value || std::ranges::contiguous_range<T>;

template <class T>
concept Optional = boost::mp11::mp_similar<T, std::optional<int>>::value;

// bool is an integral type too, but travels as true or false and not as a number.
template <class T>
concept Whole = std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>);

// Writing

void WriteString(QByteArray& out, const QString& text)
{
    out += '"';
    for (const char byte : text.toUtf8()) {
        if (byte == '"' || byte == '\\')
            out.append('\\').append(byte);
        else if (static_cast<unsigned char>(byte) < ' ')
            out.append("\\u00").append(QByteArray(1, byte).toHex());
        else
            out += byte;
    }
    out += '"';
}

void Write(QByteArray& out, bool value)
{
    out += value ? "true" : "false";
}

void Write(QByteArray& out, Decimal value)
{
    const QByteArray digits = value.ToString().toLatin1();
    // Decimals always show a point: 5 is written as 5.0, while 5.25 stays as it is.
    out.append(digits).append(digits.contains('.') ? "" : ".0");
}

void Write(QByteArray& out, const Text& value)
{
    if (value.IsNull())
        out += "null";
    else
        WriteString(out, value.OrEmpty());
}

void Write(QByteArray& out, const Guid& value)
{
    WriteString(out, ToString(value));
}

void Write(QByteArray& out, DateTime value)
{
    WriteString(out, value.ToIsoString());
}

// The overloads above must stay ahead of this template. Calls inside it find only what is declared
// before it in this unnamed namespace, so a later overload would be passed over in favour of the
// template itself.
template <class T>
void Write(QByteArray& out, const T& value)
{
    if constexpr (Whole<T>) {
        out += QByteArray::number(static_cast<qint64>(value));
    } else if constexpr (Optional<T>) {
        if (value)
            Write(out, *value);
        else
            out += "null";
    } else if constexpr (Sequence<T>) {
        // A std::vector has no null state and skips this test.
        if constexpr (requires { value.IsNull(); }) {
            if (value.IsNull())
                return void(out += "null");
        }
        out += '[';
        // The last byte tells whether a comma is due. Right after '[' none is, and no written item
        // ends in '[', so 1 and 2 give [1,2]. Members below use '{' in the same way.
        for (const auto& item : value)
            Write(out.back() == '[' ? out : out += ',', item);
        out += ']';
    } else {
        out += '{';
        ForEachMember<T>([&](auto member) {
            out.append(out.back() == '{' ? "\"" : ",\"").append(member.name).append("\":");
            Write(out, value.*member.pointer);
        });
        out += '}';
    }
}

// Reading

bool Assign(bool& target, JsonScalar value)
{
    // An Assign returns whether the scalar fits the target. The overloads for single values
    // overwrite the target even when they return false.
    target = value.Content == "true";
    return value.Type == JsonScalar::Boolean;
}

bool Assign(Decimal& target, JsonScalar value)
{
    // A number in quotes is refused.
    const auto number = value.Type == JsonScalar::Number ? Decimal::TryParse(value.Content) : std::nullopt;
    target = number.value_or(0);
    return number.has_value();
}

bool Assign(Text& target, JsonScalar value)
{
    const bool present = value.Type == JsonScalar::String;
    // An empty string gives a present, empty text, and null gives a null one.
    target = present ? Text(QString::fromUtf8(value.Content.data(), qsizetype(value.Content.size()))) : Text();
    return present || value.Type == JsonScalar::Null;
}

bool Assign(Guid& target, JsonScalar value)
{
    target = Guid::fromString(QLatin1String(value.Content.data(), qsizetype(value.Content.size())));
    // Text that is no GUID also comes out as the empty one.
    return value.Type == JsonScalar::String &&
           (!target.isNull() || value.Content == "00000000-0000-0000-0000-000000000000");
}

bool Assign(DateTime& target, JsonScalar value)
{
    const auto time = DateTime::TryParseIso(value.Content);
    target = time.value_or(DateTime());
    return time.has_value();
}

template <class T>
bool Assign(T& target, JsonScalar value)
{
    if constexpr (Whole<T>) {
        std::conditional_t<std::is_enum_v<T>, int, T> number = 0;
        // The whole text must be used up: 12 is accepted, but 12.5 stops at the point and is
        // refused.
        const auto [end, failure] = std::from_chars(value.Content.begin(), value.Content.end(), number);
        target = static_cast<T>(number);
        return value.Type == JsonScalar::Number && failure == std::errc() && end == value.Content.end();
    } else if constexpr (Optional<T>) {
        target.reset();
        // Anything but null is judged by the rules of the inner type.
        return value.Type == JsonScalar::Null || Assign(target.emplace(), value);
    } else if constexpr (Sequence<T>) {
        // The only scalar a list takes is null; arrays come in through OpenArray.
        target = T();
        return value.Type == JsonScalar::Null;
    } else {
        return false;
    }
}

/// What an object or an array is read into: the value itself, or what an optional or a nullable list holds.
template <class T>
auto& Content(T& value)
{
    // A value already held is kept, not replaced, so defaults survive for members that the JSON
    // omits.
    if constexpr (Optional<T>)
        return value ? *value : value.emplace();
    else if constexpr (requires { value.Edit(); })
        return value.Edit();
    else
        return value;
}

// Declared early because DescribeShape and SlotOf call each other.
template <class T>
JsonShape::Slot SlotOf(T& target);

template <class T>
JsonShape DescribeShape()
{
    using Inner = std::remove_reference_t<decltype(Content(std::declval<T&>()))>;
    JsonShape shape;
    shape.Assign = [](void* target, JsonScalar value) { return Assign(*static_cast<T*>(target), value); };
    if constexpr (Record<Inner>) {
        // Returns a pointer to Inner, no longer to T. The member functions below and Append cast
        // back to Inner, so they must be given this pointer and not the original target.
        shape.OpenObject = [](void* target) -> void* { return &Content(*static_cast<T*>(target)); };
        ForEachMember<Inner>([&]<class Member>(Member) {
            // The member's slot is made when the function is called, not while this shape is being
            // built.
            shape.Members.push_back(
                {Member::name, [](void* record) { return SlotOf(static_cast<Inner*>(record)->*Member::pointer); }});
        });
    } else if constexpr (Sequence<Inner>) {
        // Starts from an empty list, so items held before, defaults included, are dropped and not
        // added to.
        shape.OpenArray = [](void* target) -> void* { return &(Content(*static_cast<T*>(target)) = Inner()); };
        // The slot points into the list, and the next Append may move the items, so one item must
        // be read completely before the next is added.
        shape.Append = [](void* items) { return SlotOf(static_cast<Inner*>(items)->emplace_back()); };
    }
    return shape;
}

template <class T>
JsonShape::Slot SlotOf(T& target)
{
    // Built once per type at first use; slots can point to it because it lives as long as the
    // program.
    static const JsonShape shape = DescribeShape<T>();
    return {&target, &shape};
}

} // namespace

template <class T>
QByteArray ToJson(const T& message)
{
    QByteArray json;
    Write(json, message);
    return json;
}

template <class T>
std::optional<T> FromJson(const QByteArray& json, T defaults)
{
    // Blank input gives no message at all, not even the defaults.
    if (QByteArrayView(json).trimmed().isEmpty())
        return std::nullopt;
    // Wrapping the defaults in an optional lets a top-level null clear them, so the caller gets
    // nullopt for it as well.
    std::optional<T> message = std::move(defaults);
    ReadJson(json, SlotOf(message));
    return message;
}

// Only a macro can spell explicit instantiations.
#define VELQ_JSON_MESSAGE(T)                                                                                           \
    template QByteArray ToJson(const T&);                                                                              \
    template std::optional<T> FromJson(const QByteArray&, T)

// The template bodies are visible only here, so a new message type needs its own line or its
// callers will not link.
VELQ_JSON_MESSAGE(LoginRequestModel);
VELQ_JSON_MESSAGE(LoginResponseModel);
VELQ_JSON_MESSAGE(DataLookupRequestModel);
VELQ_JSON_MESSAGE(DataLookupResponseModel);
VELQ_JSON_MESSAGE(std::vector<JobOrderDTO>);
VELQ_JSON_MESSAGE(std::vector<FieldTicketDTO>);
VELQ_JSON_MESSAGE(TicketUploadRequestModel);
VELQ_JSON_MESSAGE(TicketUploadResponseModel);
VELQ_JSON_MESSAGE(TicketEmailRequestModel);
VELQ_JSON_MESSAGE(FileUploadResponseModel);

} // namespace Velq
