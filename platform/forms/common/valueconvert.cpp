/*
 * Converts, compares and builds the runtime's tagged values. A numeric conversion goes through a
 * double: numberOf reads the source, then toWhole or a range test brings it into the target type.
 * Conversions to text or to an object type bypass that route. equalsDefault does not use
 * convertValue, since its rules are stricter: text never equals a number there. The code keeps no
 * state between calls.
 */
#include "valueconvert.h"

#include <cmath>
#include <limits>

namespace platform {

using ctl::Value;
using Type = ctl::Value::Type;

namespace {

bool isNumeric(Type type)
{
    return type == Type::Int16 || type == Type::Int32 || type == Type::Single || type == Type::Bool;
}

// The number a value stands for; false if it has none.
bool numberOf(const Value &in, double *number)
{
    switch (in.type) {
    case Type::Empty: *number = 0; return true;
    case Type::Int16:
    case Type::Int32: *number = in.integer; return true;
    case Type::Bool: *number = in.boolean ? -1 : 0; return true;
    case Type::Single: *number = in.single; return true;
    case Type::String: {
        const QString text = in.string.trimmed();
        // The boolean words come before the number parse, which would reject them. Case and outer
        // spaces don't matter: " true " gives -1.
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
            *number = -1;
            return true;
        }
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            *number = 0;
            return true;
        }
        bool ok = false;
        // The parse uses the C locale, so "1.5" is read and "1,5" is not. Blank text fails too,
        // unlike Type::Empty, which counts as 0.
        const double value = text.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return false;
        *number = value;
        return true;
    }
    default: return false;
    }
}

// Whole numbers round half to even, as the runtime's integer conversions do.
bool toWhole(double number, double low, double high, std::int32_t *whole)
{
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4.
    const double rounded = std::nearbyint(number);
    // The range is tested after rounding: for Int16, 32767.4 becomes 32767 and fits, 32767.5
    // becomes 32768 and fails. The negated test also refuses NaN, which compares false; casting
    // such a number would be undefined.
    if (!(rounded >= low && rounded <= high))
        return false;
    *whole = static_cast<std::int32_t>(rounded);
    return true;
}

} // namespace

const char *typeName(Type type)
{
    switch (type) {
    case Type::Empty: return "empty";
    case Type::Int16: return "i16";
    case Type::Int32: return "i32";
    case Type::Bool: return "bool";
    case Type::Single: return "single";
    case Type::String: return "str";
    case Type::Font: return "font";
    case Type::Picture: return "picture";
    }
    return "?";
}

ctl::HResult convertValue(const Value &in, Type to, Value *out)
{
    Value result;
    result.type = to;
    double number = 0;
    switch (to) {
    case Type::Empty: break;
    case Type::Int16:
        if (!numberOf(in, &number) || !toWhole(number, -32768, 32767, &result.integer))
            return ctl::kTypeMismatch;
        break;
    case Type::Int32:
        if (!numberOf(in, &number)
            || !toWhole(number, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                &result.integer))
            return ctl::kTypeMismatch;
        break;
    case Type::Bool:
        if (!numberOf(in, &number))
            return ctl::kTypeMismatch;
        // No rounding comes first: 0.4 is true here, though it converts to 0 as an integer.
        result.boolean = number != 0;
        break;
    case Type::Single:
        if (!numberOf(in, &number) || std::fabs(number) > std::numeric_limits<float>::max())
            return ctl::kTypeMismatch;
        result.single = static_cast<float>(number);
        break;
    case Type::String:
        switch (in.type) {
        case Type::Empty: break;
        case Type::Int16:
        case Type::Int32: result.string = QString::number(in.integer); break;
        case Type::Bool: result.string = in.boolean ? QStringLiteral("True") : QStringLiteral("False"); break;
        // Seven significant digits hide the float's binary error: 0.1f gives "0.1", not
        // "0.1000000015".
        case Type::Single: result.string = QString::number(in.single, 'g', 7); break;
        case Type::String: result.string = in.string; break;
        default: return ctl::kTypeMismatch;
        }
        break;
    case Type::Font:
        // The pointer is copied without addRef, so the result is valid only while someone else
        // keeps the font alive.
        if (in.type == Type::Font)
            result.font = in.font;
        else if (in.type != Type::Empty)
            return ctl::kTypeMismatch;
        break;
    case Type::Picture:
        if (in.type == Type::Picture)
            result.picture = in.picture;
        else if (in.type != Type::Empty)
            return ctl::kTypeMismatch;
        break;
    }
    *out = result;
    return ctl::kOk;
}

bool equalsDefault(const Value &value, const Value &defaultValue)
{
    // With an object on either side, the other must be an object or Empty. Empty counts as null,
    // so it equals a Font holding null, while a string never matches.
    if (value.type == Type::Font || defaultValue.type == Type::Font || value.type == Type::Picture
        || defaultValue.type == Type::Picture) {
        // For a type that is neither font nor picture this reads the picture field, but the tests
        // below replace or reject that pointer.
        const void *a = value.type == Type::Font ? static_cast<const void *>(value.font)
                                                 : static_cast<const void *>(value.picture);
        const void *b = defaultValue.type == Type::Font ? static_cast<const void *>(defaultValue.font)
                                                        : static_cast<const void *>(defaultValue.picture);
        const bool aObject = value.type == Type::Font || value.type == Type::Picture || value.type == Type::Empty;
        const bool bObject
            = defaultValue.type == Type::Font || defaultValue.type == Type::Picture || defaultValue.type == Type::Empty;
        if (value.type == Type::Empty)
            a = nullptr;
        if (defaultValue.type == Type::Empty)
            b = nullptr;
        return aObject && bObject && a == b;
    }
    // From here on Empty equals only Empty, although convertValue would turn it into 0.
    if (value.type == Type::Empty || defaultValue.type == Type::Empty)
        return value.type == defaultValue.type;
    if (value.type == Type::String || defaultValue.type == Type::String)
        return value.type == defaultValue.type && value.string == defaultValue.string;
    // True does not equal an Int16 of -1, although numberOf gives both the same number.
    if (value.type == Type::Bool || defaultValue.type == Type::Bool)
        return value.type == defaultValue.type && value.boolean == defaultValue.boolean;
    // Both integer widths and Single meet as doubles, with no tolerance: Int16 5 equals Single
    // 5.0.
    double a = 0;
    double b = 0;
    return isNumeric(value.type) && isNumeric(defaultValue.type) && numberOf(value, &a) && numberOf(defaultValue, &b)
        && a == b;
}

Value int16Value(std::int16_t v)
{
    Value value;
    value.type = Type::Int16;
    value.integer = v;
    return value;
}

Value int32Value(std::int32_t v)
{
    Value value;
    value.type = Type::Int32;
    value.integer = v;
    return value;
}

Value boolValue(bool v)
{
    Value value;
    value.type = Type::Bool;
    value.boolean = v;
    return value;
}

Value singleValue(float v)
{
    Value value;
    value.type = Type::Single;
    value.single = v;
    return value;
}

Value stringValue(const QString &v)
{
    Value value;
    value.type = Type::String;
    value.string = v;
    return value;
}

Value fontValue(ctl::IFontObject *font)
{
    Value value;
    value.type = Type::Font;
    value.font = font;
    return value;
}

Value pictureValue(ctl::IPictureObject *picture)
{
    Value value;
    value.type = Type::Picture;
    value.picture = picture;
    return value;
}

} // namespace platform
