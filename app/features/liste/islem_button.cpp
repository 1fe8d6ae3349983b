/*
 * Draws one server-defined operation and runs it. A tap goes from the face to tap(), which starts
 * call(); that puts a loading result in the shared state, redraws, waits for the server, stores
 * the answer and redraws again. redraw() takes what it shows from the state, so the state must be
 * changed before the redraw. call() holds its own share of the state, so an answer can be stored
 * after the widget is gone.
 */
#include "app/features/liste/islem_button.h"

#include "shared/api/my_url.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/feedback/circular_progress.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

IslemButton::IslemButton(std::shared_ptr<IslemButtonState> state, QWidget *parent)
    : QWidget(parent)
    , m_state(std::move(state))
{
    setObjectName(QStringLiteral("islemButton"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(4);
    redraw();
}

// The comparison is case-sensitive, and an empty or unknown type gets the theme's primary colour.
// Two colours are fixed and two follow the theme; "warning" is an orange with alpha 200 of 255,
// about 78 % opaque.
QColor IslemButton::faceColor(const QString &btnType)
{
    const ColorScheme &scheme = ThemeData::current().colorScheme;
    if (btnType == QLatin1String("warning")) {
        QColor orange(0xFF, 0x98, 0x00);
        orange.setAlpha(200);
        return orange;
    }
    if (btnType == QLatin1String("success"))
        return QColor(0x4C, 0xAF, 0x50);
    if (btnType == QLatin1String("danger"))
        return scheme.error;
    return scheme.primary;
}

void IslemButton::tap()
{
    // A second tap while the server runs the operation would run it twice.
    if (m_state->result->loadingState == QLatin1String("loading"))
        return;
    // QCoro tasks start at once, so the state already says "loading" before tap() returns, and the
    // check above turns the next tap away.
    AppErrorHandler::detach(call(QPointer<IslemButton>(this), m_state),
                            QStringLiteral("record operation"));
}

// Static, with both arguments by value, so nothing here depends on `this` after the wait; the
// widget is reached only through the QPointer.
QCoro::Task<> IslemButton::call(QPointer<IslemButton> self, std::shared_ptr<IslemButtonState> state)
{
    // A new result instead of a change to the old one: the last answer's messages go away while
    // the request runs.
    auto loading = std::make_shared<MyApiResult>();
    loading->setAsLoading();
    state->result = loading;
    if (self)
        self->redraw();
    MyApiCallOptions options;
    // The client hands the sign-in token only to the ERP server's own origin.
    options.apiBaseUrl = MyUrl(state->button.url);
    QString noPath;
    QCoro::Task<MyApiResult> request = KavrentoApplication::getApp().apiClient.getApiResult(
            std::move(noPath), std::move(options));
    MyApiResult answer = co_await std::move(request);
    // Marked loaded after a failure too, so tap() accepts another try. The copy leaves `answer`
    // for the notice below.
    auto next = std::make_shared<MyApiResult>(answer);
    next->setAsLoaded();
    state->result = std::move(next);
    if (!self)
        co_return;
    self->redraw();
    // Beside the boxes under the button, which may lie out of sight.
    if (!answer.succeeded())
        WidgetUtilForSnackBar::showFailure(self, answer, QString::fromUtf8("İşlem yapılamadı."));
}

void IslemButton::redraw()
{
    const bool loading = m_state->result->loadingState == QLatin1String("loading");
    QPointer<IslemButton> self(this);
    const ButtonInfo &info = m_state->button;
    QWidget *face = WidgetUtilForButtons::button(this,
                                                 loading ? QString() : info.baslik,
                                                 [self] {
                                                     if (self)
                                                         self->tap();
                                                 },
                                                 {.primaryColor = faceColor(info.btnType)});
    face->setProperty("faceColor", faceColor(info.btnType));
    face->setProperty("loading", loading);
    face->setMinimumHeight(44);
    if (loading) {
        auto *spinner = new CircularProgress(Qt::white, 24);
        spinner->setObjectName(QStringLiteral("islemButtonSpinner"));
        // Clicks on the spinner go through to the face.
        spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (auto *inside = qobject_cast<QBoxLayout *>(face->layout()))
            inside->addWidget(spinner, 0, Qt::AlignCenter);
    }

    QWidget *messages = nullptr;
    if (!loading && m_state->result->hasMessages()) {
        messages = WidgetUtilForAlert::functionResultWithClose(
                m_state->result->httpResult.get(), [self] {
                    if (!self)
                        return;
                    // The same blank result a new state starts with: the closed answer leaves the
                    // state too, so a later redraw does not bring it back.
                    self->m_state->result = std::make_shared<MyApiResult>();
                    self->redraw();
                });
        messages->setObjectName(QStringLiteral("islemButtonMesajlari"));
    }

    // Later: a redraw may come from a tap on the old face's own close control.
    for (QPointer<QWidget> old : {m_face, m_messages}) {
        // Both are null on the first draw, and m_messages also whenever the last draw had none.
        if (old) {
            m_column->removeWidget(old);
            old->hide();
            old->deleteLater();
        }
    }
    m_column->addWidget(face);
    m_face = face;
    if (messages)
        m_column->addWidget(messages);
    m_messages = messages;
}
