/*
 * Draws the server choice from the state holder's state and passes the user's taps back to it. The
 * address field, the frame and the size label are made once; the section between them is emptied
 * and drawn anew by build() when the state holder signals a change. Server rows change no widget
 * themselves: they start a detached task on the state holder, and a later build() shows the
 * result. Callbacks reach the state holder through guarded pointers, since it is owned outside the
 * view.
 */
#include "app/features/sys/api_url_view.h"

#include "app/features/sys/api_url_cubit.h"
#include "app/features/sys/session_widgets.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_string.h"
#include "shared/ui/feedback/circular_progress.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/tap_filter.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

ApiUrlView::ApiUrlView(ApiUrlCubit *cubit, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("ApiUrlView"));
    QVBoxLayout *column = nullptr;
    QScrollArea *scroll = SessionWidgets::scrollColumn(column);

    column->addWidget(SessionWidgets::heading(QStringLiteral("Sunucu Adresi")));
    MyBarcodeReaderOptions field;
    field.hintText = QStringLiteral("Sunucu Adresini Giriniz");
    field.autoFocus = true;
    // A failed address stays in the field to be corrected; the handler of changed below clears it
    // once the status is success.
    field.clearOnSubmit = false;
    field.useRawKeyboard = false;
    field.onSubmit = [this](const QString &value, MyBarcodeReader *) {
        submit(value);
    };
    m_address = new MyBarcodeReader(std::move(field));
    m_address->setObjectName(QStringLiteral("addressField"));
    m_address->barcodeFocusNode()->setInputMethodHints(Qt::ImhUrlCharactersOnly
                                                       | Qt::ImhNoAutoUppercase);
    column->addWidget(m_address);

    // Only this section is redrawn, so the address field outside it keeps its text and focus when
    // the state changes.
    m_dynamic = SessionWidgets::addSection(column, 10);
    column->addStretch(1);
    m_resolution = new QLabel;
    m_resolution->setObjectName(QStringLiteral("resolution"));
    m_resolution->setStyleSheet(QStringLiteral("color: #6B7A90; font-size: 12px;"));
    m_resolution->setAlignment(Qt::AlignCenter);
    column->addWidget(m_resolution);

    m_page = SessionWidgets::framePage(this, QString::fromUtf8(title), scroll);

    connect(m_cubit, &CubitBase::changed, this, [this] {
        if (m_cubit && m_cubit->state().status == PageStatus::success) {
            snackBarForCustom(this);
            m_address->clearTextField();
        }
        build();
    });
    // Comes last because build() fills m_dynamic and, through updateResolution(), writes to
    // m_resolution; both must exist by now.
    build();
}

void ApiUrlView::submit(const QString &text)
{
    if (!m_cubit)
        return;
    // The result of an earlier test goes before the new one starts. The text is trimmed at both
    // ends, so "  abc " is tested as "abc"; an empty text is passed on as it is.
    m_cubit->clearMessages();
    AppErrorHandler::detach(m_cubit->onSunucuAdresiGirildi(text.trimmed()),
                            QStringLiteral("TestApi"));
}

void ApiUrlView::build()
{
    if (!m_cubit)
        return;
    const ApiUrlState &state = m_cubit->state();
    SessionWidgets::clear(m_dynamic);
    if (state.status == PageStatus::loading) {
        auto *progress = new CircularProgress(QColor(0xFF2855AE), 40);
        progress->setObjectName(QStringLiteral("testProgress"));
        m_dynamic->addWidget(progress, 0, Qt::AlignHCenter);
    }
    QPointer<ApiUrlCubit> cubit = m_cubit;
    QWidget *messages
            = WidgetUtilForAlert::functionResultWithClose(state.errorMessages.get(), [cubit] {
                  if (cubit)
                      cubit->clearMessages();
              });
    // The widget is used without a check, so one has to come back even when the state holds no
    // message.
    messages->setObjectName(QStringLiteral("testMessages"));
    m_dynamic->addWidget(messages);

    const int count = state.loginSunucuListesi ? state.loginSunucuListesi->getSunucuSayisi() : 0;
    if (count > 0) {
        m_dynamic->addWidget(SessionWidgets::heading(QStringLiteral("Sunucular")));
        for (int i = 0; i < count; ++i)
            m_dynamic->addWidget(serverRow(i));
    } else {
        auto *none = new QLabel(QString::fromUtf8(noServerText));
        none->setObjectName(QStringLiteral("noServer"));
        none->setAlignment(Qt::AlignCenter);
        none->setStyleSheet(QStringLiteral("color: #6B7A90; font-size: 15px; padding: 24px;"));
        m_dynamic->addWidget(none);
    }
    updateResolution();
}

// Builds the row of one server. The list must exist and index must be below its count, which
// build() ensures by calling this only inside its loop. The callbacks hold the key and not the
// index: deleting the first of three servers would turn index 2 into index 1, while the key still
// names the same server.
QWidget *ApiUrlView::serverRow(int index)
{
    const LoginSunucuAdresi entry = m_cubit->state().loginSunucuListesi->getServerAt(index);
    const QString key = m_cubit->state().loginSunucuListesi->getKeyAt(index);
    QPointer<ApiUrlCubit> cubit = m_cubit;
    QPointer<ApiUrlView> self(this);
    auto *row = new QFrame;
    row->setObjectName(QStringLiteral("serverRow"));
    row->setCursor(Qt::PointingHandCursor);
    // The selector names the row itself, so the labels inside do not get the border; it has to
    // match the object name set above.
    row->setStyleSheet(QStringLiteral("#serverRow { background: white; border: 1px solid #D5DBE6;"
                                      " border-radius: 10px; }"));
    // A tap beside the box and the delete icon chooses the server.
    TapFilter::attach(row, [cubit, self, key] {
        if (!cubit || !self)
            return;
        // chooseServer gets the view as a plain pointer, hence the check of self as well. Both
        // tasks are detached, and the second does not wait for the first to end.
        AppErrorHandler::detach(cubit->chooseServer(self.data(), key),
                                QStringLiteral("chooseServer"));
        AppErrorHandler::detach(cubit->setDefaultServerAdress(key),
                                QStringLiteral("setDefaultServerAdress"));
    });
    // The rows share one object name; this property tells which server a row stands for.
    row->setProperty("serverKey", key);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 8, 4, 8);
    layout->setSpacing(8);

    auto *box = new QCheckBox;
    box->setObjectName(QStringLiteral("defaultBox"));
    box->setChecked(entry.selected > 0);
    box->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 26px; height: 26px; }"));
    // clicked comes from a click and not from setChecked(), so ticking the box while drawing
    // stores nothing.
    connect(box, &QCheckBox::clicked, this, [cubit, key] {
        if (cubit)
            AppErrorHandler::detach(cubit->setDefaultServerAdress(key),
                                    QStringLiteral("setDefaultServerAdress"));
    });
    layout->addWidget(box);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = new QLabel(key);
    name->setObjectName(QStringLiteral("serverName"));
    name->setWordWrap(true);
    name->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700; color: #1B2B4B;"));
    auto *url = new QLabel(entry.url);
    url->setObjectName(QStringLiteral("serverUrl"));
    url->setWordWrap(true);
    url->setStyleSheet(QStringLiteral("font-size: 13px; color: #4A5A75;"));
    texts->addWidget(name);
    texts->addWidget(url);
    layout->addLayout(texts, 1);

    QToolButton *remove = KitIcons::iconButton(
            QStringLiteral("delete_icon"), QColor(0xFFC62828), 24, 44, QStringLiteral("Sil"));
    remove->setObjectName(QStringLiteral("deleteServer"));
    // The row is not removed here; it goes when a later build() no longer finds the server in the
    // list.
    connect(remove, &QToolButton::clicked, this, [cubit, key] {
        if (cubit)
            AppErrorHandler::detach(cubit->deleteServerAddress(key),
                                    QStringLiteral("deleteServerAddress"));
    });
    layout->addWidget(remove);
    return row;
}

// Shows the size of the top-level window, not of this view, in Qt's device-independent pixels. The
// constructor's build() can run before the view sits in its final window, so the show and resize
// events write the text again.
void ApiUrlView::updateResolution()
{
    const QSize size = window()->size();
    m_resolution->setText(QStringLiteral("Çözünürlük : ")
                          + UtilForString::realToString(size.width()) + QStringLiteral(" x ")
                          + UtilForString::realToString(size.height()));
}

void ApiUrlView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateResolution();
}

void ApiUrlView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateResolution();
}
