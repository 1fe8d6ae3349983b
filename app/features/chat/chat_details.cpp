/*
 * Shows one conversation: a message area over an input bar, inside the common page frame.
 * ChatDetailsState holds the messages and does the loading and sending; this widget passes user
 * actions to it and redraws when it reports a change. Message tiles are kept by reference and
 * reused from one redraw to the next. The scroll position is governed by an anchor that is applied
 * again whenever the height of the content changes, and reaching the top asks the state for older
 * messages.
 */
#include "app/features/chat/chat_details.h"

#include "app/features/chat/chat_details_state.h"
#include "app/features/chat/chat_log.h"
#include "app/features/chat/download_file_container.h"
#include "app/features/chat/image_message_tile.h"
#include "app/features/chat/message_tile.h"
#include "app/features/sys/session_widgets.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/pictures/build_cached_network_image.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QScrollEvent>
#include <QScroller>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

QWidget *busyWidget()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("chatBusy"));
    auto *column = new QVBoxLayout(box);
    column->addWidget(WidgetUtilForProgress::simple(box), 0, Qt::AlignCenter);
    auto *text = new QLabel(QStringLiteral("Lütfen Bekleyiniz"));
    text->setObjectName(QStringLiteral("busyText"));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("color: #1B2B4B; font-size: 16px; font-weight: 600;"));
    column->addWidget(text, 0, Qt::AlignCenter);
    return box;
}

QWidget *centred(QWidget *child)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->addWidget(child, 0, Qt::AlignCenter);
    return box;
}

// The name given here is the object name, by which the button can be found or styled; the tip is
// the text for the user.
QToolButton *barButton(const QString &icon, const QString &name, const QString &tip)
{
    QToolButton *button = KitIcons::iconButton(icon, QColor(0xFF2855AE), 24, 44, tip);
    button->setObjectName(name);
    return button;
}

} // namespace

ChatDetails::ChatDetails(const QString &argument, QWidget *parent)
    : QWidget(parent)
    , m_state(new ChatDetailsState(argument, this))
{
    setObjectName(QStringLiteral("ChatDetails"));
    LupradinApplication &app = LupradinApplication::getLupradinApp();
    app.chatDetailsKey = this;
    // Key strokes go to the text field, not to the scanner's handlers.
    app.keyboardListener.pauseListener();

    m_area = new QStackedWidget;
    m_area->setObjectName(QStringLiteral("conversationArea"));
    // The order of the three addWidget calls fixes the page numbers that redraw uses: 0 for
    // waiting, 1 for the empty prompt, 2 for the conversation.
    m_area->addWidget(centred(WidgetUtilForProgress::simple(this)));
    m_area->addWidget(buildEmptyPrompt());
    m_scroll = SessionWidgets::scrollColumn(m_column);
    m_scroll->setObjectName(QStringLiteral("conversation"));
    m_column->setContentsMargins(0, 8, 0, 8);
    m_column->setSpacing(4);
    m_olderIndicator = WidgetUtilForProgress::simple(this, {.size = 40});
    m_olderIndicator->setObjectName(QStringLiteral("olderPageIndicator"));
    m_olderIndicator->hide();
    // The indicator and the stretch stay at the head of this column for good. redrawMessages
    // appends tiles behind them and relies on nothing else being added later.
    m_column->addWidget(m_olderIndicator, 0, Qt::AlignHCenter);
    // Few messages stand at the bottom, next to the input bar.
    m_column->addStretch(1);
    m_area->addWidget(m_scroll);

    QWidget *viewport = m_scroll->viewport();
    // The left mouse button drags the view as a finger would, so pulling for older messages also
    // works without a touch screen.
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
    QScrollerProperties properties = QScroller::scroller(viewport)->scrollerProperties();
    // Vertical overshoot must be possible even if the content fits the view, because eventFilter
    // recognises the pull in a short conversation by it.
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QScrollerProperties::OvershootAlwaysOn);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QScrollerProperties::OvershootAlwaysOff);
    QScroller::scroller(viewport)->setScrollerProperties(properties);
    viewport->installEventFilter(this);
    connect(QScroller::scroller(viewport),
            &QScroller::stateChanged,
            this,
            [this](QScroller::State s) {
                // A new press starts a new pull and allows the next older page.
                if (s == QScroller::Pressed)
                    m_pulled = false;
            });
    QScrollBar *bar = m_scroll->verticalScrollBar();
    // These two work as a pair: valueChanged tells where the user has moved, and rangeChanged
    // tells that the layout has a new height, the first moment at which an anchored position can
    // be calculated.
    connect(bar, &QScrollBar::valueChanged, this, &ChatDetails::scrollListener);
    connect(bar, &QScrollBar::rangeChanged, this, &ChatDetails::applyAnchor);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_area, 1);
    column->addWidget(buildInputBar());

    auto *partner = new QWidget;
    partner->setObjectName(QStringLiteral("partner"));
    auto *partnerRow = new QHBoxLayout(partner);
    partnerRow->setContentsMargins(0, 0, 8, 0);
    partnerRow->setSpacing(10);
    m_partnerName = new QLabel;
    m_partnerName->setObjectName(QStringLiteral("partnerName"));
    m_partnerName->setTextFormat(Qt::PlainText);
    m_partnerName->setStyleSheet(
            QStringLiteral("color: white; font-size: 15px; font-weight: 600;"));
    partnerRow->addWidget(m_partnerName);
    m_avatarBox = new QVBoxLayout;
    m_avatarBox->setContentsMargins(0, 0, 0, 0);
    partnerRow->addLayout(m_avatarBox);

    CustomPageOptions options;
    options.title = QStringLiteral("Mesajlar");
    options.body = body;
    options.actions = {partner};
    options.busyWidget = busyWidget();
    m_page = SessionWidgets::framePage(this, std::move(options));

    connect(m_state, &ChatDetailsState::changed, this, &ChatDetails::redraw);
    connect(m_state, &ChatDetailsState::scrollDownRequested, this, &ChatDetails::scrollDown);
    connect(m_state, &ChatDetailsState::olderPageAdded, this, &ChatDetails::keepPlace);
    // The text is cleared when the state reports it as sent, not when the button is pressed, so it
    // remains in the field until then. The connection needs m_field, which buildInputBar has
    // created above.
    connect(m_state, &ChatDetailsState::textSent, m_field, &QLineEdit::clear);
    connect(m_state,
            &ChatDetailsState::messageToShow,
            this,
            [this](const QString &text, MessageTypes type) {
                WidgetUtilForSnackBar::showMessage(this, text, type);
            });
    // Brings the page into line with the state before the first change signal arrives.
    redraw();
    // After the first frame.
    QTimer::singleShot(0, this, [this] {
        AppErrorHandler::detach(start(), QStringLiteral("Chat/MesajlariOku"));
    });
}

ChatDetails::~ChatDetails()
{
    // The home and module menus take scans again once the conversation is gone.
    if (KavrentoApplication::hasApp())
        KavrentoApplication::getApp().keyboardListener.resumeListener();
}

QCoro::Task<> ChatDetails::start()
{
    // The page can be closed while the messages load; the members below may be touched only if it
    // still exists.
    QPointer<ChatDetails> self(this);
    co_await m_state->getTheMessages();
    if (!self)
        co_return;
    // Set after the first load only. Until then reachedTop and the focus handling do nothing, so
    // the early movements of an empty view do not ask for older messages.
    m_started = true;
    // Waits for the next turn of the event loop, so that the new tiles can be laid out before the
    // bottom is looked up.
    QTimer::singleShot(0, this, &ChatDetails::scrollDown);
}

// Loads the messages again for callers outside; unlike start it neither marks the page as started
// nor scrolls.
QCoro::Task<> ChatDetails::getTheMessages()
{
    QPointer<ChatDetailsState> state = m_state;
    if (state)
        co_await state->getTheMessages();
}

void ChatDetails::redrawConversation()
{
    redraw();
}

QWidget *ChatDetails::buildEmptyPrompt()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("emptyPrompt"));
    auto *column = new QVBoxLayout(box);
    column->addStretch(1);
    auto *text = new QLabel(QStringLiteral("Henüz bir mesajınız bulunmuyor"));
    text->setObjectName(QStringLiteral("emptyText"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: #4A5A75; font-size: 16px;"));
    column->addWidget(text);
    // m_field does not exist yet at this point, since the input bar is built later. The lambda
    // therefore captures the page and reads the field on the click.
    QPointer<ChatDetails> self(this);
    QWidget *start = WidgetUtilForButtons::button(this, QStringLiteral("Hemen Başla"), [self] {
        if (self)
            self->m_field->setFocus(Qt::OtherFocusReason);
    });
    start->setProperty("role", QStringLiteral("startButton"));
    start->setMinimumSize(180, 44);
    column->addWidget(start, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return box;
}

QWidget *ChatDetails::buildInputBar()
{
    auto *bar = new QFrame;
    bar->setObjectName(QStringLiteral("inputBar"));
    bar->setStyleSheet(QStringLiteral("#inputBar { background: white; border-top: 1px solid"
                                      " #D5DBE6; }"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(2);
    QToolButton *camera = barButton(
            QStringLiteral("camera"), QStringLiteral("cameraButton"), QStringLiteral("Fotoğraf"));
    QToolButton *attach = barButton(
            QStringLiteral("attach_file"), QStringLiteral("attachButton"), QStringLiteral("Dosya"));
    QToolButton *sendButton = barButton(
            QStringLiteral("send"), QStringLiteral("sendButton"), QStringLiteral("Gönder"));
    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("messageField"));
    m_field->setPlaceholderText(QStringLiteral("Mesajınızı buraya yazın"));
    m_field->setFrame(false);
    m_field->setMinimumHeight(44);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent;"
                                          " font-size: 16px; color: #1B2B4B; }"));
    m_field->installEventFilter(this);
    row->addWidget(camera);
    row->addWidget(attach);
    row->addWidget(m_field, 1);
    row->addWidget(sendButton);

    // The handlers hold a guarded pointer, so a click that arrives when the state is already gone
    // does nothing.
    QPointer<ChatDetailsState> state = m_state;
    connect(camera, &QToolButton::clicked, this, [state] {
        if (state)
            AppErrorHandler::detach(state->addImageMessage(), QStringLiteral("addImageMessage"));
    });
    connect(attach, &QToolButton::clicked, this, [state] {
        if (state)
            AppErrorHandler::detach(state->pickFileFromGallery(),
                                    QStringLiteral("pickFileFromGallery"));
    });
    connect(sendButton, &QToolButton::clicked, this, &ChatDetails::send);
    connect(m_field, &QLineEdit::returnPressed, this, &ChatDetails::send);
    return bar;
}

// The button and the Enter key both end here. While the state is busy the call is dropped, so
// pressing Enter twice in a row does not start a second sending during the first.
void ChatDetails::send()
{
    if (m_state->isBusy())
        return;
    AppErrorHandler::detach(m_state->addMessage(m_field->text()), QStringLiteral("addMessage"));
}

void ChatDetails::redraw()
{
    m_page->setShowBusyOverlay(m_state->isBusy());
    // The order of the tests matters: before the first load there are no messages either, and
    // asking for the empty prompt first could show it while the answer is still on its way.
    if (!m_state->isLoaded())
        m_area->setCurrentIndex(0);
    else if (m_state->showsEmptyPrompt())
        m_area->setCurrentIndex(1);
    else
        m_area->setCurrentIndex(2);
    m_olderIndicator->setVisible(m_state->isLoadingMore);
    redrawHeader();
    redrawMessages();
}

void ChatDetails::redrawHeader()
{
    m_partnerName->setText(m_state->partnerName());
    const QString url = m_state->partnerAvatar();
    // redraw runs on each change of the state, so an unchanged address keeps the present picture
    // instead of building it again.
    if (url == m_avatarUrl)
        return;
    m_avatarUrl = url;
    SessionWidgets::clear(m_avatarBox);
    // Without an address the old avatar is already removed and the place stays empty.
    if (url.isEmpty())
        return;
    CachedNetworkImageOptions options;
    options.url = url;
    options.circle = true;
    options.radius = 18;
    auto *avatar = new BuildCachedNetworkImage(std::move(options));
    avatar->setObjectName(QStringLiteral("partnerAvatar"));
    m_avatarBox->addWidget(avatar);
}

// Makes the tile that fits the kind of message, or returns null for a message with nothing to
// show; redrawMessages then leaves it out.
QWidget *ChatDetails::tileFor(int index)
{
    const Message &message = m_state->messages.at(index);
    const bool mine = m_state->isMine(message);
    switch (message.kind()) {
    case Message::Kind::text:
        return new MessageTile(message.txt, mine);
    case Message::Kind::image:
        return new ImageMessageTile(message.dosyaUrl, mine);
    case Message::Kind::download:
        return new DownloadFileContainer(message.dosyaUrl, message.dosyaAdi, mine);
    case Message::Kind::none:
        break;
    }
    // A message without a tile comes by here again on each redraw, so the set of references limits
    // the log to one entry per message.
    if (!m_reportedBroken.contains(message.reference)) {
        m_reportedBroken.insert(message.reference);
        UtilForApp::log(
                QStringLiteral("Ters Giden Bir Şeyler var ")
                        + QStringLiteral("{reference: %1, src: %2, txt: \"%3\", dosya_ref: %4, "
                                         "dosya_adi: \"%5\", dosya_url: \"%6\"}")
                                  .arg(message.reference)
                                  .arg(message.src)
                                  .arg(message.txt)
                                  .arg(message.dosyaRef)
                                  .arg(message.dosyaAdi, message.dosyaUrl),
                {.category = &lcChat()});
    }
    return nullptr;
}

// Compares the state with the tiles on screen by message reference. Known tiles are taken over,
// missing ones are made, and what remains in m_tiles afterwards belongs to messages that are gone.
// Reuse keeps loaded pictures and avoids flicker, but it looks at the reference alone and not at
// the content.
void ChatDetails::redrawMessages()
{
    // Oldest at the top: the state keeps the newest first.
    QList<qint64> order;
    QHash<qint64, QPointer<QWidget>> tiles;
    // With three messages the loop visits 2, 1, 0, so the oldest enters the order first.
    for (int i = int(m_state->messages.size()) - 1; i >= 0; --i) {
        const qint64 reference = m_state->messages.at(i).reference;
        // take also removes the entry from m_tiles, which is what makes the remainder the list of
        // tiles to delete. The result is null if there was no such tile.
        QPointer<QWidget> tile = m_tiles.take(reference);
        if (!tile)
            tile = tileFor(i);
        if (tile) {
            order.append(reference);
            tiles.insert(reference, tile);
        }
    }
    // Deleting a widget also takes it out of its layout.
    for (const QPointer<QWidget> &gone : std::as_const(m_tiles))
        delete gone.data();
    m_tiles = tiles;
    // Most state changes, such as the busy flag, leave the order alone, and the layout is then not
    // touched.
    if (order == m_order)
        return;
    m_order = order;
    // addWidget can only append. If 30 and 31 are shown and an older page brings 28 and 29, all
    // tiles are taken out and added again as 28, 29, 30, 31. removeWidget neither deletes nor
    // hides them.
    for (const QPointer<QWidget> &tile : std::as_const(m_tiles))
        m_column->removeWidget(tile);
    for (const qint64 reference : std::as_const(m_order))
        m_column->addWidget(m_tiles.value(reference));
}

// setValue emits valueChanged before it returns. The flag marks that signal as the program's own,
// so scrollListener does not take it for a movement by the user and drop the anchor.
void ChatDetails::setScroll(int value)
{
    m_scrolling = true;
    m_scroll->verticalScrollBar()->setValue(value);
    m_scrolling = false;
}

void ChatDetails::scrollDown()
{
    // The anchor stays set after the jump, so the view follows the bottom when the content grows
    // later, for example when a picture gets its size.
    m_anchor = Anchor::bottom;
    setScroll(m_scroll->verticalScrollBar()->maximum());
}

void ChatDetails::keepPlace()
{
    // Older messages go in above: the ones in view stay where they are.
    const QScrollBar *bar = m_scroll->verticalScrollBar();
    // Must run before the layout has grown, because it needs the old maximum. With maximum 1000
    // and value 0 the distance is 1000; if the older messages add 600, applyAnchor sets 1600 -
    // 1000 = 600, and the same messages stay in view.
    m_anchor = Anchor::fromBottom;
    m_fromBottom = bar->maximum() - bar->value();
}

void ChatDetails::applyAnchor()
{
    const QScrollBar *bar = m_scroll->verticalScrollBar();
    // With no anchor the position is left to the user.
    if (m_anchor == Anchor::bottom)
        setScroll(bar->maximum());
    else if (m_anchor == Anchor::fromBottom)
        setScroll(bar->maximum() - m_fromBottom);
}

// Returning to the very bottom by hand anchors the view there again; any other position releases
// it, so new content does not pull the user away from what is being read.
void ChatDetails::scrollListener(int value)
{
    KavrentoApplication::console(QStringLiteral("Scroll listener called"));
    if (m_scrolling)
        return;
    // The user moved the view: it is no longer held.
    m_anchor = value == m_scroll->verticalScrollBar()->maximum() ? Anchor::bottom : Anchor::none;
    // Zero is the top of the bar, where the oldest loaded message stands.
    if (value == 0)
        reachedTop();
}

void ChatDetails::reachedTop()
{
    // The guards make this cheap to call repeatedly: nothing is fetched before the first load,
    // while a page is on its way, or once the state has no older ones.
    if (!m_started || m_state->isLoadingMore || m_state->isExhausted)
        return;
    KavrentoApplication::console(QStringLiteral("Scroll en yukarıda"));
    AppErrorHandler::detach(m_state->fetchMoreMessage(), QStringLiteral("fetchMoreMessage"));
}

bool ChatDetails::eventFilter(QObject *watched, QEvent *event)
{
    // A conversation shorter than its view never scrolls: pulling it down past its start, or the
    // wheel turned up there, reaches the start all the same.
    if (watched == m_scroll->viewport() && m_scroll->verticalScrollBar()->value() == 0) {
        // Overshoot is negative above the start. The state must be Dragging, so the view springing
        // back after the release does not count, and the pull has to be longer than pullDistance.
        if (event->type() == QEvent::Scroll
            && static_cast<QScrollEvent *>(event)->overshootDistance().y() < -pullDistance
            && QScroller::scroller(m_scroll->viewport())->state() == QScroller::Dragging
            && !m_pulled) {
            // One older page per pull.
            m_pulled = true;
            reachedTop();
        } else if (event->type() == QEvent::Wheel
                   && static_cast<QWheelEvent *>(event)->angleDelta().y() > 0)
            reachedTop();
    }
    // Entering the field brings the newest message into view, once the first load is done.
    if (watched == m_field && event->type() == QEvent::FocusIn && m_started)
        QTimer::singleShot(0, this, &ChatDetails::scrollDown);
    // A smaller view (a keyboard opening, a window made shorter) keeps the newest message shown.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize
        && m_anchor == Anchor::bottom)
        QTimer::singleShot(0, this, &ChatDetails::scrollDown);
    // The filter only watches; the events still reach the viewport and the field.
    return QWidget::eventFilter(watched, event);
}
