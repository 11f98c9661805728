#pragma once
// A control array: controls of one kind known by an index within fixed bounds, as the windows
// group their vessel buttons, labels, rows and menu items. Elements made with the window (at
// design time) are put in with set(); the others are loaded on demand by the array's factory and
// can be unloaded again. Reaching an element that is not loaded is error 340, as is loading
// one outside the bounds; unloading a design-time element is error 362.
//
//   ControlArray<QPushButton> cmdVessel{1, 6};
//   cmdVessel.set(1, button);  cmdVessel[1]->setEnabled(true);  cmdVessel.load(2);

#include "platform/RuntimeError.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace platform {

[[noreturn]] inline void raiseMissingElement(long long index)
{
    raiseError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
}

template <class T>
class ControlArray {
public:
    using Factory = std::function<T *(int index)>;

    ControlArray(int lower, int upper) : m_lower(lower), m_slots(static_cast<std::size_t>(upper - lower + 1)) {}

    int lower() const { return m_lower; }
    int upper() const { return m_lower + static_cast<int>(m_slots.size()) - 1; }
    bool inBounds(long long i) const { return i >= m_lower && i <= upper(); }
    bool isLoaded(long long i) const { return inBounds(i) && slot(i).control; }

    // The element; error 340 when it is not loaded.
    template <class I>
    T *operator[](I i) const
    {
        const auto index = static_cast<long long>(i);
        if (!isLoaded(index))
            raiseMissingElement(index);
        return slot(index).control;
    }

    // Puts in an element made with the window.
    void set(int i, T *control)
    {
        if (!inBounds(i))
            raiseMissingElement(i);
        slot(i) = Slot{control, true};
    }

    // How load() makes an element: the factory gets the index and returns the new control.
    void setFactory(Factory factory) { m_factory = std::move(factory); }

    // The element, made by the factory when it is not loaded yet.
    T *load(int i)
    {
        if (!inBounds(i) || (!isLoaded(i) && !m_factory))
            raiseMissingElement(i);
        if (!slot(i).control)
            slot(i) = Slot{m_factory(i), false};
        return slot(i).control;
    }

    // Destroys a loaded element; one that is not loaded is left alone.
    void unload(int i)
    {
        if (!isLoaded(i))
            return;
        if (slot(i).design)
            raiseError(362, QStringLiteral("Can't unload controls created at design time"));
        delete slot(i).control.data();
        slot(i) = Slot{};
    }

    // The loaded elements in index order.
    template <class F>
    void forEachLoaded(F &&f) const
    {
        for (int i = m_lower; i <= upper(); ++i)
            if (T *c = slot(i).control)
                f(i, c);
    }

private:
    struct Slot {
        QPointer<T> control;
        bool design = false;
    };
    Slot &slot(long long i) { return m_slots[static_cast<std::size_t>(i - m_lower)]; }
    const Slot &slot(long long i) const { return m_slots[static_cast<std::size_t>(i - m_lower)]; }

    int m_lower;
    std::vector<Slot> m_slots;
    Factory m_factory;
};

}   // namespace platform
