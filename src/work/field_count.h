// FieldCount: how many fields an aggregate has, found by the compiler.
#pragma once

#include <cstddef>

namespace field_count_detail {

// Converts to any type: stands for one field's initialiser.
struct TAnyField {
    template <class T> operator T() const;
};

template <class T, class... Fields> constexpr std::size_t Count() {
    if constexpr (requires { T{Fields{}..., TAnyField{}}; })
        return Count<T, Fields..., TAnyField>();
    else
        return sizeof...(Fields);
}

} // namespace field_count_detail

// The number of initialisers the aggregate T accepts, which is its number of
// fields (no field of T may be an array or have a type initialised from
// several values). A static_assert on it next to code that must handle every
// field makes adding a field a compile error there until that code is seen to.
template <class T> constexpr std::size_t FieldCount() {
    return field_count_detail::Count<T>();
}
