/*
 * Lets the user pick a picture, previews it and uploads it as base64 when the save button is
 * tapped. A pick fills m_file, and redraw() derives the visibility of the save button, the preview
 * and the answer from it. Saving places a fresh UploadAnswerView, which sends the picture by
 * itself when it is first shown and then swaps its placeholder for the answer. Both coroutines may
 * resume after their widget is gone, so each checks a guarded pointer after its await.
 */
#include "app/features/common/view/urun_resmi_guncelle_page.h"

#include "app/features/common/view/urun_editor_parts.h"
#include "app/features/sys/session_widgets.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/extensions/theme_data.h"
#include "shared/extlib/widget_util_for_image_or_video.h"
#include "shared/ui/html/my_html_renderer.h"
#include "shared/ui/page/custom_page.h"

#include <QLabel>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The answer of one upload: the loading placeholder until the server has answered, then its
// HTML, or its messages when it refused the picture.
class UploadAnswerView : public QWidget
{
public:
    UploadAnswerView(qint64 urunRef, QFileInfo file)
        : m_urunRef(urunRef)
        , m_file(std::move(file))
    {
        setObjectName(QStringLiteral("uploadAnswer"));
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_shown = MyHtmlRenderer::smart(QStringLiteral("<kavrento:loading></kavrento:loading>"));
        m_layout->addWidget(m_shown);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        // A widget can be shown many times, for example after being hidden by its page. The flag
        // is set before the upload starts, so the same view does not send its picture twice.
        if (m_started)
            return;
        m_started = true;
        AppErrorHandler::detach(upload(this, m_urunRef, m_file), QStringLiteral("picture upload"));
    }

private:
    // Static, with its arguments taken by value, so that nothing after the await depends on a
    // living view. The raw pointer is used just to fill the guard before the first suspension.
    static QCoro::Task<> upload(UploadAnswerView *view, qint64 urunRef, QFileInfo file)
    {
        QPointer<UploadAnswerView> self(view);
        JsonMap body;
        body["resim_base64"] = WidgetUtilForImageOrVideo::getFileAsBase64String(file).toStdString();
        body["template"] = "resim_guncelleme";
        const MyApiResult answer = co_await KavrentoApplication::getDefApiResultOnce(
                QStringLiteral("Oku/urun/") + QString::number(urunRef), body);
        if (!self)
            co_return;
        QWidget *result = answer.succeeded()
                                  ? MyHtmlRenderer::smart(answer.getValueAsMapKeyValue("html"))
                                  : UrunEditorParts::refusal(answer);
        // replaceWidget() returns the old layout item, which the caller must delete. The old
        // widget is not deleted with it and stays a child of the view, hence the separate
        // deleteLater().
        delete self->m_layout->replaceWidget(self->m_shown, result);
        self->m_shown->deleteLater();
        self->m_shown = result;
    }

    qint64 m_urunRef;
    QFileInfo m_file;
    QVBoxLayout *m_layout;
    QWidget *m_shown;
    bool m_started = false;
};

} // namespace

UrunResmiGuncellePage::UrunResmiGuncellePage(std::shared_ptr<Urun> urun,
                                             bool asPage,
                                             bool ownScroll,
                                             QWidget *parent)
    : QWidget(parent)
    , m_urun(urun ? std::move(urun) : std::make_shared<Urun>())
{
    setObjectName(QStringLiteral("urunResmiGuncellePage"));
    QVBoxLayout *column = nullptr;
    // scrollColumn() sets `column` through its reference parameter, so this call must come before
    // the first use of the column.
    QScrollArea *scroll = SessionWidgets::scrollColumn(column);
    column->setContentsMargins(0, 0, 4, 8);
    column->setSpacing(8);
    UrunEditorParts::addProductLines(column, *m_urun);
    QPointer<UrunResmiGuncellePage> self(this);
    column->addWidget(UrunEditorParts::bigButton(
            this,
            QStringLiteral("Galeriden Resim Seç"),
            QStringLiteral("photo"),
            [self] {
                if (self)
                    AppErrorHandler::detach(self->pickImageFromGallery(),
                                            QStringLiteral("gallery pick"));
            },
            ThemeData::current().colorScheme.error));
    // An empty slot between the two buttons, so an answer appears above the save button and not at
    // the end of the page.
    m_answerBox = new QVBoxLayout;
    column->addLayout(m_answerBox);
    m_saveButton = UrunEditorParts::bigButton(
            this, QStringLiteral(" Resimi Kaydet"), QStringLiteral("save"), [self] {
                if (self && self->m_file)
                    self->sendResultToService(*self->m_file);
            });
    column->addWidget(m_saveButton);
    m_preview = new QLabel;
    m_preview->setObjectName(QStringLiteral("picturePreview"));
    m_preview->setAlignment(Qt::AlignCenter);
    column->addWidget(m_preview);
    column->addStretch(1);

    // A full page keeps its scroll area whatever ownScroll says; the body is unwrapped just when
    // both flags are false.
    QWidget *body = ownScroll || asPage ? scroll : SessionWidgets::unscrolled(scroll);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (asPage) {
        m_page = new CustomPage({.body = body,
                                 .title = QStringLiteral("Ürün Resmini Güncelle"),
                                 .busyOverBodyOnly = true});
        layout->addWidget(m_page);
    } else {
        layout->addWidget(body);
    }
    redraw();
}

QCoro::Task<> UrunResmiGuncellePage::pickImageFromGallery()
{
    QPointer<UrunResmiGuncellePage> self(this);
    const MyImageFile picked = co_await WidgetUtilForImageOrVideo::getImageFromGallery();
    // A cancelled pick leaves the earlier file, preview and answer as they were.
    if (!self || !picked.hasFile())
        co_return;
    m_file = picked.getAsFile();
    const QPixmap picture(m_file->filePath());
    // Wide pictures shrink to 380 pixels and narrow ones are not enlarged: 1200x900 becomes
    // 380x285, while a width of 200 stays. A file that cannot be decoded clears the preview but
    // remains the picked file.
    m_preview->setPixmap(picture.isNull() ? QPixmap()
                                          : picture.scaledToWidth(qMin(picture.width(), 380),
                                                                  Qt::SmoothTransformation));
    redraw();
}

void UrunResmiGuncellePage::sendResultToService(const QFileInfo &file)
{
    m_busy = true;
    redraw();
    // Replacing the view does not cancel an upload it has begun; that coroutine finds its guard
    // empty later and drops the answer.
    if (m_answer)
        m_answer->deleteLater();
    m_answer = new UploadAnswerView(m_urun->reference, file);
    m_answerBox->addWidget(m_answer);
    m_busy = false;
    // This redraw makes the new view visible, which starts its upload. It does so just when m_file
    // is set; otherwise the view is hidden.
    redraw();
}

void UrunResmiGuncellePage::redraw()
{
    const bool picked = m_file.has_value();
    m_saveButton->setVisible(picked);
    m_preview->setVisible(picked);
    if (m_answer)
        m_answer->setVisible(picked);
    if (m_page)
        m_page->setShowBusyOverlay(m_busy);
}
