#include "app/features/chat/chat_details_state.h"

#include "app/features/chat/chat_log.h"
#include "app/lupradin_application.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"
#include "shared/extlib/my_file_picker.h"
#include "shared/extlib/safe_file_type.h"
#include "shared/extlib/widget_util_for_image_or_video.h"

#include <QMimeDatabase>
#include <QPointer>

#include <algorithm>

ChatDetailsState::ChatDetailsState(const QString &argument, QObject *parent)
    : QObject(parent)
{
    partnerRef = int(UtilForString::getAsInt(argument, 0));
    if (partnerRef == 0)
        partnerRef = LupradinApplication::getLupradinApp().chatPartnerRef;
}

bool ChatDetailsState::isBusy() const
{
    return sendResult.loadingState == QLatin1String("loading") || isSendingFile;
}

bool ChatDetailsState::showsEmptyPrompt() const
{
    return isLoaded() && sendResult.loadingState == QLatin1String("loaded") && messages.isEmpty();
}

bool ChatDetailsState::isMine(const Message &message) const
{
    return message.src == LupradinApplication::getLupradinApp().loginData.userRef.value_or(0);
}

QString ChatDetailsState::partnerName() const
{
    const QString name = loadResult.getAttributeAsString("name");
    const QString surname = loadResult.getAttributeAsString("surname");
    if (name.isEmpty() && surname.isEmpty())
        return loadResult.getAttributeAsString("userName");
    return name + QLatin1Char(' ') + surname;
}

QCoro::Task<MyApiResult> ChatDetailsState::readPage(int page)
{
    JsonMap post;
    post["limit"] = pageSize;
    post["order"] = "desc";
    post["page"] = page;
    const QString path = QString::fromLatin1(readPath) + QString::number(partnerRef);
    co_return co_await KavrentoApplication::getDefApiResult(path, post);
}

bool ChatDetailsState::takeMessages(const MyApiResult &answer)
{
    if (!answer.succeeded())
        return false;
    for (const JsonMap &line : answer.httpResult->listData) {
        if (!UtilForMap::hasKey(line, "reference"))
            continue;
        Message message = Message::fromJson(line);
        const bool known
                = std::any_of(messages.cbegin(), messages.cend(), [&message](const Message &m) {
                      return m.reference == message.reference;
                  });
        if (!known)
            messages.append(std::move(message));
    }
    std::stable_sort(messages.begin(), messages.end(), [](const Message &a, const Message &b) {
        return a.reference > b.reference;
    });
    return true;
}

QCoro::Task<> ChatDetailsState::getTheMessages()
{
    QPointer<ChatDetailsState> self(this);
    const MyApiResult answer = co_await readPage(1);
    if (!self)
        co_return;
    // A failed reload keeps the partner that the last good answer named.
    if (answer.succeeded() || !loadResult.succeeded())
        loadResult = answer;
    if (answer.succeeded()) {
        messages.clear();
        takeMessages(answer);
        pageCounter = 1;
    }
    loadResult.setAsLoaded();
    Q_EMIT changed();
}

QCoro::Task<> ChatDetailsState::fetchMoreMessage()
{
    QPointer<ChatDetailsState> self(this);
    isLoadingMore = true;
    Q_EMIT changed();
    const MyApiResult answer = co_await readPage(pageCounter + 1);
    if (!self)
        co_return;
    if (takeMessages(answer)) {
        Q_EMIT olderPageAdded();
        if (answer.httpResult->listData.size() < size_t(pageSize) && pageCounter > 1)
            isExhausted = true;
        ++pageCounter;
    }
    isLoadingMore = false;
    Q_EMIT changed();
}

void ChatDetailsState::showFirstMessageOr(const MyApiResult &answer, const QString &fallback)
{
    const MyMessageList &list = answer.httpResult->messages;
    const QString text = list.isEmpty() ? fallback : list.at(0).text;
    if (!text.isEmpty())
        Q_EMIT messageToShow(text, MessageTypes::error);
}

void ChatDetailsState::finishSend()
{
    sendResult.setAsLoaded();
    Q_EMIT changed();
}

QCoro::Task<> ChatDetailsState::addMessage(QString text)
{
    QPointer<ChatDetailsState> self(this);
    sendResult.setAsLoading();
    Q_EMIT changed();
    JsonMap post;
    post["mesaj"] = text.toStdString();
    const std::optional<MyApiResult> answer = co_await sendToPartner(std::move(post));
    if (!self || !answer)
        co_return;
    const bool reloaded = co_await reloadAfterSend();
    if (!self || !reloaded)
        co_return;
    // A refused text stays in the field, so that nothing typed is lost without a word.
    if (answer->succeeded())
        Q_EMIT textSent();
    else
        showFirstMessageOr(*answer, QString::fromUtf8(notSentText));
}

QCoro::Task<std::optional<MyApiResult>> ChatDetailsState::sendToPartner(JsonMap post)
{
    QPointer<ChatDetailsState> self(this);
    const QString path = QString::fromLatin1(sendPath) + QString::number(partnerRef);
    const MyApiResult answer = co_await KavrentoApplication::getDefApiResultOnce(path, post);
    if (!self)
        co_return std::nullopt;
    sendResult = answer;
    co_return answer;
}

QCoro::Task<bool> ChatDetailsState::reloadAfterSend()
{
    QPointer<ChatDetailsState> self(this);
    // The overlay stays through the reload.
    sendResult.loadingState = QStringLiteral("loading");
    co_await getTheMessages();
    if (!self)
        co_return false;
    Q_EMIT scrollDownRequested();
    finishSend();
    co_return true;
}

void ChatDetailsState::setSendingFile(bool sending)
{
    isSendingFile = sending;
    Q_EMIT changed();
}

QCoro::Task<> ChatDetailsState::pickFileFromGallery()
{
    QPointer<ChatDetailsState> self(this);
    setSendingFile(true);
    const std::optional<FilePickerResult> picked = co_await MyFilePicker::pickFiles();
    if (!self)
        co_return;
    if (!picked || picked->files.isEmpty()) {
        setSendingFile(false);
        co_return;
    }
    const PickedFile file = picked->files.constFirst();
    if (file.size > maxFileBytes) {
        setSendingFile(false);
        Q_EMIT messageToShow(QStringLiteral("10 MB'dan yüksek bir veriyi gönderemezsiniz"),
                             MessageTypes::info);
        co_return;
    }
    if (!SafeFileType::isFileTypeSafe(file.extension)) {
        setSendingFile(false);
        Q_EMIT messageToShow(QStringLiteral("Bu dosya türü desteklenmemektedir!"),
                             MessageTypes::info);
        co_return;
    }
    const QString content = WidgetUtilForImageOrVideo::getFileAsBase64String(QFileInfo(file.path));
    if (content.isEmpty()) {
        KavrentoApplication::console(QStringLiteral("Dosya okuma hatası: ") + file.name);
        setSendingFile(false);
        Q_EMIT messageToShow(QString::fromUtf8(notSentText), MessageTypes::info);
        co_return;
    }
    co_await sendFileToService(content, file.name);
    if (self)
        setSendingFile(false);
}

QCoro::Task<> ChatDetailsState::sendFileToService(QString content, QString fileName)
{
    QPointer<ChatDetailsState> self(this);
    JsonMap post;
    post["dosya_icerigi"] = content.toStdString();
    post["dosya_adi"] = fileName.toStdString();
    const std::optional<MyApiResult> answer = co_await sendToPartner(std::move(post));
    if (!self || !answer)
        co_return;
    if (answer->succeeded()) {
        co_await reloadAfterSend();
        co_return;
    }
    finishSend();
    showFirstMessageOr(*answer, QString());
}

QCoro::Task<QString> ChatDetailsState::pickImageFromCameraReturnBase64()
{
    QPointer<ChatDetailsState> self(this);
    const MyImageFile picture = co_await WidgetUtilForImageOrVideo::getImageFromCamera();
    if (!self)
        co_return QString();
    pickedImage = picture;
    co_return WidgetUtilForImageOrVideo::getFileAsBase64String(picture.getAsFile());
}

QCoro::Task<> ChatDetailsState::addImageMessage()
{
    QPointer<ChatDetailsState> self(this);
    if (!WidgetUtilForImageOrVideo::hasCamera()) {
        Q_EMIT messageToShow(QString::fromUtf8("Kamera bulunamadı."), MessageTypes::warning);
        co_return;
    }
    sendResult.setAsLoading();
    Q_EMIT changed();
    const QString content = co_await pickImageFromCameraReturnBase64();
    if (!self)
        co_return;
    if (!pickedImage.hasFile() || content.isEmpty()) {
        finishSend();
        co_return;
    }
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(MyClock::now());
    const QString name = cameraFileName(now.toLocalTime(), getMimeType(pickedImage.path()));
    co_await sendFileToService(content, name);
}

QString ChatDetailsState::getMimeType(const QString &path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    const QString name = type.isValid() ? type.name() : QString();
    UtilForApp::log(QStringLiteral("MIME: ") + name, {.category = &lcChat()});
    return name;
}

QString ChatDetailsState::cameraFileName(const QDateTime &localTime, const QString &mimeType)
{
    QString extension;
    if (mimeType.contains(QLatin1String("jpeg")))
        extension = QStringLiteral("jpeg");
    else if (mimeType.contains(QLatin1String("jpg")))
        extension = QStringLiteral("jpg");
    else if (mimeType.contains(QLatin1String("png")))
        extension = QStringLiteral("png");
    else
        extension = QMimeDatabase().mimeTypeForName(mimeType).preferredSuffix();
    // A suffix never carries a separator into the name.
    extension.remove(QLatin1Char('/')).remove(QLatin1Char(':')).remove(QLatin1Char('\\'));
    const QString stem = localTime.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    return extension.isEmpty() ? stem : stem + QLatin1Char('.') + extension;
}
