#pragma once

#include "platform/controlapi.h"

namespace platform {

// Converts a value to another of the forms runtime's types as the runtime does:
// numbers between widths (a value out of range fails), booleans as -1/0, numbers
// and booleans to and from text, "no value" to the type's zero. Fonts and
// pictures convert only to themselves. Failure gives kTypeMismatch, the runtime's
// conversion error, and leaves `out` unchanged. Object pointers stay borrowed.
ctl::HResult convertValue(const ctl::Value &in, ctl::Value::Type to, ctl::Value *out);

// Whether a value equals a property's default, as a property bag decides before
// storing: numbers by value across widths, text exactly, booleans as booleans,
// font and picture objects by identity ("no object" equals "no object").
bool equalsDefault(const ctl::Value &value, const ctl::Value &defaultValue);

const char *typeName(ctl::Value::Type type);

// Shorthands for building values.
ctl::Value int16Value(std::int16_t v);
ctl::Value int32Value(std::int32_t v);
ctl::Value boolValue(bool v);
ctl::Value singleValue(float v);
ctl::Value stringValue(const QString &v);
ctl::Value fontValue(ctl::IFontObject *font);
ctl::Value pictureValue(ctl::IPictureObject *picture);

} // namespace platform
