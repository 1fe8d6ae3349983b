#pragma once

#include "shared/base/message_types.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class MyApiResult;
class MyMessageList;
class QWidget;
class TopCard;

struct SnackBarOptions
{
    // Seconds to wait before the card appears.
    std::optional<double> delay;
    // How long the card stays; at least 1000.
    int durationInMs = 1000;
    bool playSound = false;
    // Distance from the top edge.
    double topMargin = 20;
};

struct SnackBarListOptions
{
    bool playSound = false;
    double topMargin = 20;
};

enum class SnackBarStatus { success, info };

struct SnackBarCustomOptions
{
    QString message;
    SnackBarStatus status = SnackBarStatus::success;
};

// Tells who listens (a log, a test) that a top card went on screen.
class SnackBarEvents : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void messageShown(const QString &text, MessageTypes type, int displayMs);
};

// The one way a short message reaches the user: a card at the top of the window, spaced at
// least 1500 ms from the previous one.
class WidgetUtilForSnackBar
{
public:
    static constexpr qint64 spacingMs = 1500;

    static void showMessage(QWidget *context,
                            QString text,
                            MessageTypes type,
                            SnackBarOptions options = {});
    // Every message of the list, message i offered after i x 1000 + 2000 ms; the list is read now.
    static void showMessagesFromMessageList(QWidget *context,
                                            const MyMessageList &list,
                                            SnackBarListOptions options = {});
    // The same for messages already read from a list: message i is offered after i x 1000 + 2000
    // ms.
    static void showMessages(QWidget *context,
                             std::vector<std::pair<QString, MessageTypes>> messages,
                             SnackBarListOptions options = {});
    // A request that failed, as one error card: the first text of its messages, else `fallback`.
    static void showFailure(QWidget *context, const MyApiResult &answer, const QString &fallback);
    static QWidget *getWidgetForSnackBar(QWidget *context, const QString &text, MessageTypes type);

    // Card height for a text: 100 below two line breaks, else 50 + 25 per break.
    static int cardHeight(const QString &text);

    static SnackBarEvents *events();
    // The top card on screen, if any.
    static TopCard *visibleCard();
    static int pendingCount();

    // Plays the message sound; tests replace it.
    using SoundPlayer = std::function<void(MessageTypes type, int vibrationMs)>;
    static void setSoundPlayer(SoundPlayer player);
    // A sound without a card, through the player tests replace.
    static void playSound(MessageTypes type, int vibrationMs);
};

// The fixed-purpose top card of the sign-in side screens; not throttled.
void snackBarForCustom(QWidget *context, SnackBarCustomOptions options = {});
