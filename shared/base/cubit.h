#pragma once

#include <QObject>

// The signal half of a state holder; moc cannot see templates.
class CubitBase : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();
};

// A state holder: it replaces its state and tells the screens, which redraw from it.
template<typename State>
class Cubit : public CubitBase
{
public:
    explicit Cubit(State initial = State{}, QObject *parent = nullptr)
        : CubitBase(parent)
        , m_state(std::move(initial))
    {}

    const State &state() const { return m_state; }

    void emitState(State next)
    {
        m_state = std::move(next);
        Q_EMIT changed();
    }

private:
    State m_state;
};
