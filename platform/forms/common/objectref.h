#pragma once

#include <utility>

namespace platform {

// Holds one reference to a reference-counted object of the control contract.
template <typename T> class ObjectRef {
public:
    ObjectRef() = default;
    // Takes a new reference to a borrowed pointer.
    static ObjectRef borrow(T *object)
    {
        if (object)
            object->addRef();
        return ObjectRef(object);
    }
    // Takes over a reference the caller already holds.
    static ObjectRef adopt(T *object) { return ObjectRef(object); }

    ObjectRef(const ObjectRef &other)
        : m_object(other.m_object)
    {
        if (m_object)
            m_object->addRef();
    }
    ObjectRef(ObjectRef &&other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    { }
    ObjectRef &operator=(ObjectRef other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~ObjectRef()
    {
        if (m_object)
            m_object->release();
    }

    T *get() const { return m_object; }
    T *operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    // Gives up the reference to the caller.
    T *take() { return std::exchange(m_object, nullptr); }

private:
    explicit ObjectRef(T *object)
        : m_object(object)
    { }
    T *m_object = nullptr;
};

} // namespace platform
