#include "shared/ui/feedback/kit_dialog.h"

#include "shared/extensions/theme_data.h"
#include "shared/ui/page/top_card.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

#include <memory>

namespace {

// Outlives the dialog, so that awaiting it cannot lose the resumption with the dialog.
class AnswerRelay : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void answered(const QVariant &result);
};

// Inside a window the dialog is a child that is the root of its own focus chain (Tab stays in
// it); without one it is a frameless window.
Qt::WindowFlags flagsFor(const QWidget *host)
{
    return host ? Qt::WindowFlags(Qt::SubWindow) : Qt::Dialog | Qt::FramelessWindowHint;
}

} // namespace

KitDialog::KitDialog(
        QWidget *context, QString title, QString message, QList<Button> buttons, Look look)
    : QDialog(context ? context->window() : nullptr,
              flagsFor(context ? context->window() : nullptr))
    , m_context(context)
    , m_host(context ? context->window() : nullptr)
    , m_title(std::move(title))
    , m_message(std::move(message))
    , m_look(look)
    , m_card(new QFrame(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (m_host)
        m_host->installEventFilter(this);
    else
        setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    const ColorScheme &theme = ThemeData::current().colorScheme;

    m_card->setObjectName(QStringLiteral("dialogCard"));
    const QString sheetCorners
            = look.sheetHeight > 0 ? QStringLiteral(
                      " border-bottom-left-radius: 0; border-bottom-right-radius: 0;")
                                   : QString();
    m_card->setStyleSheet(QStringLiteral("#dialogCard { background: white; border-radius: %1px;%3 }"
                                         "QPushButton { background: transparent; color: %2;"
                                         " border: none; border-radius: 8px; padding: 10px 16px;"
                                         " font-size: 15px; font-weight: 600; }"
                                         "QPushButton:pressed { background: rgba(40,85,174,30); }")
                                  .arg(look.cornerRadius)
                                  .arg(theme.primary.name(), sheetCorners));
    auto *layout = new QVBoxLayout(m_card);
    layout->setContentsMargins(24, 22, 16, 12);
    layout->setSpacing(12);
    if (!m_title.isEmpty()) {
        auto *titleLabel = new QLabel(m_title);
        titleLabel->setObjectName(QStringLiteral("dialogTitle"));
        titleLabel->setWordWrap(true);
        titleLabel->setAlignment(look.stacked ? Qt::AlignCenter : Qt::AlignLeft);
        titleLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 19px; font-weight: 600;")
                                          .arg(theme.onSurface.name()));
        layout->addWidget(titleLabel);
    }
    if (!m_message.isEmpty()) {
        auto *messageLabel = new QLabel(m_message);
        messageLabel->setObjectName(QStringLiteral("dialogMessage"));
        messageLabel->setWordWrap(true);
        messageLabel->setStyleSheet(QStringLiteral("color: #44474F; font-size: 15px;"));
        layout->addWidget(messageLabel);
    }
    QBoxLayout *row = look.stacked ? static_cast<QBoxLayout *>(new QVBoxLayout)
                                   : static_cast<QBoxLayout *>(new QHBoxLayout);
    row->setSpacing(look.stacked ? 2 : 8);
    if (!look.stacked)
        row->addStretch(1);
    for (const Button &b : buttons) {
        auto *button = new QPushButton(b.caption);
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
        if (b.destructive)
            button->setStyleSheet(QStringLiteral("color: %1;").arg(theme.error.name()));
        if (b.isDefault && look.stacked)
            button->setStyleSheet(QStringLiteral("font-weight: 700;"));
        if (look.stacked)
            button->setMinimumHeight(46);
        const auto action = b.action;
        connect(button, &QPushButton::clicked, this, [this, action] {
            // A button acts only while the dialog is still shown.
            if (m_closing)
                return;
            if (action)
                action(this);
            else
                closeWith();
        });
        m_buttons.push_back(button);
        row->addWidget(button);
    }
    layout->addSpacing(4);
    layout->addLayout(row);
    if (look.sheetHeight > 0) {
        layout->addStretch(1);
        m_trailingItems = 3;
    }
    m_cardLayout = layout;
}

void KitDialog::setContent(QWidget *content)
{
    // Before the spacing and the button row.
    m_cardLayout->insertWidget(m_cardLayout->count() - m_trailingItems, content);
    if (isVisible())
        placeCard();
}

QCoro::Task<QVariant> KitDialog::answerOf(KitDialog *dialog)
{
    if (!dialog)
        co_return QVariant();
    auto relay = std::make_unique<AnswerRelay>();
    AnswerRelay *raw = relay.get();
    connect(dialog, &KitDialog::answered, raw, &AnswerRelay::answered);
    connect(dialog, &QObject::destroyed, raw, [raw] { Q_EMIT raw->answered(QVariant()); });
    const QVariant answer = co_await qCoro(raw, &AnswerRelay::answered);
    co_return answer;
}

bool KitDialog::holdsShown(const QWidget *context)
{
    if (!context)
        return false;
    for (const QWidget *w = context; w; w = w->parentWidget()) {
        if (const auto *dialog = qobject_cast<const KitDialog *>(w))
            return dialog->isVisible();
    }
    return context->window()->isVisible();
}

QPushButton *KitDialog::button(const QString &caption) const
{
    for (QPushButton *b : m_buttons) {
        if (b->text() == caption)
            return b;
    }
    return nullptr;
}

void KitDialog::openOverWindow()
{
    if (!m_host) {
        resize(450, 700);
        open();
        placeCard();
        return;
    }
    QWidget *focus = m_host->focusWidget();
    // Opened by a dialog that is closing: the keys go back where that one found them.
    for (QWidget *w = focus; w && w != m_host; w = w->parentWidget()) {
        if (auto *below = qobject_cast<KitDialog *>(w); below && below->isClosing()) {
            focus = below->m_focusBefore;
            break;
        }
    }
    m_focusBefore = focus;
    coverHost();
    open();
    raise();
    // The keys are the dialog's now, not the page field's behind it.
    if (!isAncestorOf(m_host->focusWidget()))
        setFocus(Qt::PopupFocusReason);
    // Top cards stand above dialogs.
    if (TopCard *card = TopCard::current(); card && card->parentWidget() == m_host)
        card->raise();
    placeCard();
}

void KitDialog::coverHost()
{
    if (m_host)
        setGeometry(m_host->rect());
}

bool KitDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        coverHost();
    return QDialog::eventFilter(watched, event);
}

void KitDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!m_host)
        return;
    // Only when the keys are still the dialog's: a dialog opened meanwhile keeps them.
    QWidget *focus = m_host->focusWidget();
    if ((!focus || focus == this || isAncestorOf(focus)) && m_focusBefore
        && m_focusBefore->isVisible())
        m_focusBefore->setFocus(Qt::PopupFocusReason);
}

void KitDialog::closeWith(QVariant result)
{
    if (m_closing)
        return;
    m_closing = true;
    Q_EMIT answered(result);
    QDialog::done(result.isValid() && result.toBool() ? QDialog::Accepted : QDialog::Rejected);
}

void KitDialog::reject()
{
    // Escape and the window's close button close without a result, where a tap beside would.
    if (m_look.dismissOnTapOutside)
        closeWith();
}

void KitDialog::placeCard()
{
    if (m_look.sheetHeight > 0) {
        const int h = qMin(m_look.sheetHeight, height());
        m_card->setFixedWidth(width());
        m_card->setFixedHeight(h);
        m_card->move(0, height() - h);
        return;
    }
    const int margin = 28;
    if (m_look.cardWidth > 0)
        m_card->setFixedWidth(qMin(width(), m_look.cardWidth));
    else
        m_card->setFixedWidth(qMax(200, qMin(width() - 2 * margin, 380)));
    m_card->adjustSize();
    const int h = m_card->heightForWidth(m_card->width()) > 0
                          ? m_card->heightForWidth(m_card->width())
                          : m_card->sizeHint().height();
    m_card->resize(m_card->width(), h);
    const int y = m_look.stacked ? height() - h - margin : (height() - h) / 2;
    // A card taller than the window leaves less room above it.
    const int top = h + 2 * margin > height() ? qMax(0, (height() - h) / 2) : margin;
    m_card->move((width() - m_card->width()) / 2, qMax(top, y));
}

void KitDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeCard();
}

void KitDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(0x8A000000));
}

void KitDialog::mousePressEvent(QMouseEvent *event)
{
    if (!m_card->geometry().contains(event->position().toPoint()) && m_look.dismissOnTapOutside)
        closeWith();
    event->accept();
}

void KitDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

#include "kit_dialog.moc"
