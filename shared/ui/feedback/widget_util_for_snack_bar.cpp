/*
 * Sends short messages to cards at the top of the window. The show functions end in one shared
 * scheduler, which spaces the messages and calls back into display; that function finds the host
 * widget, builds the card, starts it and emits messageShown. Sounds run through one replaceable
 * player, which the scheduler and playSound share. snackBarForCustom goes around all this: it
 * starts its card at once, without the spacing, the sound or the signal.
 */
#include "shared/ui/feedback/widget_util_for_snack_bar.h"

#include "shared/api/my_api_result.h"
#include "shared/base/message_type.h"
#include "shared/base/my_message_list.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_colors.h"
#include "shared/base/util_for_string.h"
#include "shared/extensions/context_extension_common.h"
#include "shared/extensions/device_size_extension.h"
#include "shared/ui/feedback/snack_bar_card.h"
#include "shared/ui/feedback/snack_bar_scheduler.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/page_navigator.h"
#include "shared/ui/page/top_card.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

// Started and not awaited: the card does not wait for its sound.
void playMessageSound(MessageTypes type, int vibrationMs)
{
    (void)UtilForApp::playSound(type, vibrationMs);
}

// Returns a reference to the one stored player, so setSoundPlayer can overwrite it in place and
// the next sound already uses the new one.
WidgetUtilForSnackBar::SoundPlayer &soundPlayer()
{
    static WidgetUtilForSnackBar::SoundPlayer player = playMessageSound;
    return player;
}

QPixmap faintIcon(const QString &name)
{
    // Black at alpha 0x15, 21 of 255 or about 8%, so the text over it stays readable. fromRgba is
    // needed here, as the QColor constructor would ignore the alpha and give solid black.
    return KitIcons::pixmap(name, QColor::fromRgba(0x15000000), 120, 2.0);
}

void display(const SnackBarScheduler::Request &request, int displayMs)
{
    QWidget *context = request.context.data();
    // Checked again at the moment of showing, since the request holds its context by a QPointer
    // that turns null when the widget is deleted.
    if (!context || !PageNavigator::instance().isMounted(context))
        return;
    QWidget *host = PageNavigator::instance().overlayHost(context);
    if (!host)
        return;
    const int side = DeviceSizeExtension::isMobile(host->size())
                             ? 0
                             : qRound(ContextExtensionCommon::screenWidth(host, 0.2));
    const QMargins margins(side, qRound(request.options.topMargin), side, 0);
    auto *card = WidgetUtilForSnackBar::getWidgetForSnackBar(context, request.text, request.type);
    auto *top = new TopCard(host, card, margins, 1000, displayMs, true);
    top->start();
    // Emitted after start, and just for messages that got this far: one dropped for a missing
    // context or host gives no signal.
    Q_EMIT WidgetUtilForSnackBar::events()->messageShown(request.text, request.type, displayMs);
}

// Made on the first call and then shared, so that all messages meet the same throttle state. The
// application object becomes its parent and deletes it, so the first call belongs after that
// object is created and no call may follow its end.
SnackBarScheduler &scheduler()
{
    static auto *s = new SnackBarScheduler(
            display,
            [](MessageTypes type, int vibrationMs) {
                // The player is looked up at each sound and not captured, so one set after the
                // scheduler was made still takes effect.
                if (soundPlayer())
                    soundPlayer()(type, vibrationMs);
            },
            [](const QWidget *context) { return PageNavigator::instance().isMounted(context); },
            QCoreApplication::instance());
    return *s;
}

} // namespace

void WidgetUtilForSnackBar::showMessage(QWidget *context,
                                        QString text,
                                        MessageTypes type,
                                        SnackBarOptions options)
{
    scheduler().submit(context, std::move(text), type, options);
}

void WidgetUtilForSnackBar::showMessages(QWidget *context,
                                         std::vector<std::pair<QString, MessageTypes>> messages,
                                         SnackBarListOptions options)
{
    scheduler().submitList(context, std::move(messages), options);
}

void WidgetUtilForSnackBar::showMessagesFromMessageList(QWidget *context,
                                                        const MyMessageList &list,
                                                        SnackBarListOptions options)
{
    // Texts and types are copied out at once, because the cards appear seconds later, when the
    // caller's list may be gone. Messages with an empty text are passed on too.
    std::vector<std::pair<QString, MessageTypes>> messages;
    for (const MyMessage &m : list)
        messages.emplace_back(m.text, MessageType::getTypeFromString(m.type));
    showMessages(context, std::move(messages), options);
}

// Shows one card however many messages the answer holds. The fallback serves both an answer
// without an httpResult and one whose messages all have empty texts.
void WidgetUtilForSnackBar::showFailure(QWidget *context,
                                        const MyApiResult &answer,
                                        const QString &fallback)
{
    QString text;
    if (answer.httpResult) {
        for (const MyMessage &m : answer.httpResult->messages) {
            if (!m.text.isEmpty()) {
                text = m.text;
                break;
            }
        }
    }
    showMessage(
            context, text.isEmpty() ? fallback : text, MessageTypes::error, {.playSound = true});
}

int WidgetUtilForSnackBar::cardHeight(const QString &text)
{
    const int breaks = UtilForString::getNewLineCount(text);
    // Both rules meet at two breaks, so the height does not jump: 1 break gives 100, 2 give 50 +
    // 50 = 100, 3 give 125. Lines that come from word wrapping are not measured here.
    return breaks < 2 ? 100 : 50 + 25 * breaks;
}

// Picks the fill and the icon by type; info and any value without a case of its own take the grey
// default. The picture keeps the look's default place at the corner, tilted by 32 degrees. The
// card has no parent yet, so the caller has to give it one.
QWidget *WidgetUtilForSnackBar::getWidgetForSnackBar(QWidget *,
                                                     const QString &text,
                                                     MessageTypes type)
{
    SnackBarCardLook look;
    QString icon;
    switch (type) {
    case MessageTypes::error:
        look.background = QColor::fromRgba(UtilForColors::darken(0xFFF44336, 10));
        icon = QStringLiteral("error_outline");
        break;
    case MessageTypes::success:
        look.background = QColor(0xFF27AE2C);
        icon = QStringLiteral("check_box_outline");
        break;
    case MessageTypes::warning:
        look.background = QColor(0xFFF4880D);
        icon = QStringLiteral("warning_amber");
        break;
    default:
        look.background = QColor(0xFF9E9E9E);
        icon = QStringLiteral("sentiment_very_satisfied");
        break;
    }
    look.backgroundPicture = faintIcon(icon);
    look.pictureAngleDeg = 32;
    look.height = cardHeight(text);
    look.maxLines = 10;
    return new SnackBarCard(text, look);
}

// Made on first use and not deleted here, so a listener can connect before any card is shown and
// keep the same sender throughout.
SnackBarEvents *WidgetUtilForSnackBar::events()
{
    static auto *e = new SnackBarEvents;
    return e;
}

TopCard *WidgetUtilForSnackBar::visibleCard()
{
    return TopCard::current();
}

int WidgetUtilForSnackBar::pendingCount()
{
    return scheduler().pending();
}

void WidgetUtilForSnackBar::setSoundPlayer(SoundPlayer player)
{
    // An empty function brings back the default player, so the stored player is not left empty.
    soundPlayer() = player ? std::move(player) : SoundPlayer(playMessageSound);
}

void WidgetUtilForSnackBar::playSound(MessageTypes type, int vibrationMs)
{
    if (soundPlayer())
        soundPlayer()(type, vibrationMs);
}

void snackBarForCustom(QWidget *context, SnackBarCustomOptions options)
{
    // Nothing is queued for later: without a mounted context the message is dropped.
    if (!context || !PageNavigator::instance().isMounted(context))
        return;
    QWidget *host = context->window();
    SnackBarCardLook look;
    QString text;
    look.maxLines = 2;
    look.height = 88;
    look.pictureAngleDeg = 0;
    look.pictureAtCorner = false;
    switch (options.status) {
    case SnackBarStatus::success:
        // The success text is fixed, and options.message is used for info alone.
        text = QStringLiteral("Adres başarıyla eklendi");
        look.background = QColor(0xFF00E676);
        look.textColor = QColor(0xFF130F26);
        look.backgroundPicture = KitIcons::picture(QStringLiteral("icons/success_icon.png"));
        // A picture that did not load stays null, and the card then leaves it out and paints just
        // fill and text.
        if (!look.backgroundPicture.isNull()) {
            look.backgroundPicture
                    = look.backgroundPicture.scaledToHeight(112, Qt::SmoothTransformation);
            // 112 pixels at ratio 2 make 56 logical ones, so in the card of height 88 the picture
            // starts at y = (88 - 56) / 2 = 16.
            look.backgroundPicture.setDevicePixelRatio(2.0);
        }
        // Keeps the text clear of the picture: a square one starts at x = 16 and ends at 16 + 56 =
        // 72. The same padding on the right keeps the text centred in the card.
        look.horizontalPadding = 72;
        break;
    case SnackBarStatus::info:
        text = options.message;
        look.background = QColor(0xFFFF6E40);
        look.textColor = Qt::white;
        look.backgroundPicture = faintIcon(QStringLiteral("sentiment_neutral"));
        break;
    default:
        // Leaves before a card is made, so an unknown status shows nothing.
        return;
    }
    auto *card = new SnackBarCard(text, look);
    auto *top = new TopCard(host, card, QMargins(16, 16, 16, 16), 1000, 1000, false);
    top->start();
}
