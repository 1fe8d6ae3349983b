#pragma once

#include "app/features/liste/button_info.h"
#include "shared/api/my_api_result.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class QVBoxLayout;

// What one operation button keeps: the button read once, and the button's own answer.
struct IslemButtonState
{
    ButtonInfo button;
    std::shared_ptr<MyApiResult> result = std::make_shared<MyApiResult>();
};

// One server-defined operation: a tap calls the button's address and shows the answer's
// messages below the button until they are closed. The state lives with the page, so a redraw
// of the page keeps the button's progress and messages.
class IslemButton : public QWidget
{
    Q_OBJECT

public:
    explicit IslemButton(std::shared_ptr<IslemButtonState> state, QWidget *parent = nullptr);

    const IslemButtonState &state() const { return *m_state; }
    QWidget *face() const { return m_face; }

    // The face's colour for a "btn_type".
    static QColor faceColor(const QString &btnType);
    // Calls the button's address; nothing while its own request runs.
    void tap();

private:
    void redraw();
    static QCoro::Task<> call(QPointer<IslemButton> self, std::shared_ptr<IslemButtonState> state);

    std::shared_ptr<IslemButtonState> m_state;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_face;
    QPointer<QWidget> m_messages;
};
