#pragma once

#include "app/features/chat/message.h"
#include "shared/api/my_api_result.h"
#include "shared/base/message_types.h"
#include "shared/ui/pictures/my_image_file.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <optional>

// The state and operations of one open conversation: reads it page by page, newest first, and
// sends texts, files and camera pictures. It holds no widgets; the conversation screen draws it
// on every `changed()` and carries out the effects it signals.
class ChatDetailsState : public QObject
{
    Q_OBJECT

public:
    // `argument`: the route's text; a partner reference, else the application's chat partner.
    explicit ChatDetailsState(const QString &argument, QObject *parent = nullptr);

    // Reads the first page again: the conversation is the newest page from then on.
    QCoro::Task<> getTheMessages();
    // Reads the page older than the last one read.
    QCoro::Task<> fetchMoreMessage();
    // Sends the typed text; `textSent()` tells that the server took it.
    QCoro::Task<> addMessage(QString text);
    // Lets the user choose a file from the disk, checks it and sends it.
    QCoro::Task<> pickFileFromGallery();
    QCoro::Task<> sendFileToService(QString content, QString fileName);
    // Takes a picture with the camera and sends it.
    QCoro::Task<> addImageMessage();
    // The camera picture's content in Base64; "" when there is none.
    QCoro::Task<QString> pickImageFromCameraReturnBase64();

    // The MIME type of a file by its name.
    static QString getMimeType(const QString &path);
    // A camera picture's file name: the local time as yyyyMMdd_HHmmss and the type's extension.
    static QString cameraFileName(const QDateTime &localTime, const QString &mimeType);

    bool isMine(const Message &message) const;
    bool isLoaded() const { return loadResult.loadingState == QLatin1String("loaded"); }
    bool isBusy() const;
    // A conversation still empty after a send invites the user to write.
    bool showsEmptyPrompt() const;
    // The partner as the last load names them.
    QString partnerName() const;
    QString partnerAvatar() const { return loadResult.getAttributeAsString("avatar"); }

    static constexpr int pageSize = 15;
    static constexpr qint64 maxFileBytes = 10'485'760;
    static constexpr auto readPath = "Chat/MesajlariOku/";
    static constexpr auto sendPath = "Chat/MesajGonder/";
    static constexpr auto notSentText = "Mesaj Gönderilemedi";

    int partnerRef = 0;
    // Newest first (reference descending).
    QList<Message> messages;
    MyApiResult loadResult;
    MyApiResult sendResult;
    int pageCounter = 0;
    bool isLoadingMore = false;
    bool isExhausted = false;
    bool isSendingFile = false;
    MyImageFile pickedImage;

Q_SIGNALS:
    void changed();
    // The view goes to the newest message.
    void scrollDownRequested();
    // Older messages were added before the ones shown: the view keeps the user's place.
    void olderPageAdded();
    // The server took the typed text: the field empties.
    void textSent();
    void messageToShow(const QString &text, MessageTypes type);

private:
    QCoro::Task<MyApiResult> readPage(int page);
    // Adds the answer's messages not yet known and sorts; false for a failed answer.
    bool takeMessages(const MyApiResult &answer);
    void showFirstMessageOr(const MyApiResult &answer, const QString &fallback);
    void finishSend();
    // Posts to the partner; the answer becomes the send result. None when the state went
    // meanwhile.
    QCoro::Task<std::optional<MyApiResult>> sendToPartner(JsonMap post);
    // The conversation read again under the send's overlay, then scrolled down and the send
    // finished. False when the state went meanwhile.
    QCoro::Task<bool> reloadAfterSend();
    void setSendingFile(bool sending);
};
