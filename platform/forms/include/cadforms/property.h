// Properties, sets and events as form programs write them: `txt1->Left = 120` moves the label at once,
// `Font->Style = TFontStyles() << fsBold << fsItalic` names a set of styles, and
// `Image1->OnClick = Handler(this, &TForm1::Image1Click)` makes a form's method the control's event.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <utility>

class TObject;

// A value of an object, read and written through the object's own getter and setter, so that writing it
// takes effect (a label moves and is drawn again, a timer starts again).
template <class Owner, class T>
class Property {
public:
    using Getter = T (Owner::*)() const;
    using Setter = void (Owner::*)(T);

    Property(Owner* owner, Getter get, Setter set) : m_owner(owner), m_get(get), m_set(set) {}
    Property(const Property&) = delete;
    // One property given another's value: the value is copied, not the property.
    Property& operator=(const Property& other) { return *this = static_cast<T>(other); }
    Property& operator=(T value) {
        (m_owner->*m_set)(std::move(value));
        return *this;
    }
    operator T() const { return (m_owner->*m_get)(); }

    friend bool operator==(const Property& property, const T& value) {
        return static_cast<T>(property) == value;
    }
    friend std::ostream& operator<<(std::ostream& out, const Property& property) {
        return out << static_cast<T>(property);
    }

private:
    Owner* m_owner;
    Getter m_get;
    Setter m_set;
};

// A value an object only shows.
template <class Owner, class T>
class ReadOnlyProperty {
public:
    using Getter = T (Owner::*)() const;

    ReadOnlyProperty(const Owner* owner, Getter get) : m_owner(owner), m_get(get) {}
    ReadOnlyProperty(const ReadOnlyProperty&) = delete;
    ReadOnlyProperty& operator=(const ReadOnlyProperty&) = delete;
    operator T() const { return (m_owner->*m_get)(); }

    friend bool operator==(const ReadOnlyProperty& property, const T& value) {
        return static_cast<T>(property) == value;
    }

private:
    const Owner* m_owner;
    Getter m_get;
};

// A set of the values of an enumeration (of at most 32 values).
template <class E>
class Set {
public:
    Set() = default;
    Set& operator<<(E value) {
        m_bits |= bit(value);
        return *this;
    }
    bool Contains(E value) const { return (m_bits & bit(value)) != 0; }
    bool Empty() const { return m_bits == 0; }
    bool operator==(const Set&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Set& set) {
        out << '[';
        const char* separator = "";
        for (unsigned value = 0; value < 32; ++value) {
            if ((set.m_bits & (1u << value)) == 0) continue;
            out << separator << value;
            separator = ", ";
        }
        return out << ']';
    }

private:
    static std::uint32_t bit(E value) { return 1u << static_cast<unsigned>(value); }
    std::uint32_t m_bits = 0;
};

// Events: what happened goes to a handler, with the object it happened to as the Sender.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A method of an object as an event handler.
template <class Object, class... Args>
std::function<void(Args...)> Handler(Object* object, void (Object::*method)(Args...)) {
    return [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
}
