#pragma once

#include "shared/api/my_api_result.h"
#include "shared/extlib/my_location.h"
#include "shared/objects/erp/cari_hesap.h"
#include "shared/ui/pictures/my_image_file.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class AppWebview;
class CustomPage;
class QLineEdit;

// The check-in screen of a visit at a customer: asks the server whether the visit is reported,
// then shows the visit's page with "Görüşmeyi Bitir", or the form to report it.
class KonumBildir : public QWidget
{
    Q_OBJECT

public:
    explicit KonumBildir(QWidget *parent = nullptr);

    // The page shown for a reported visit when the server gives no address: a deployment
    // setting (LUPRADIN_CHECK_IN_URL), a placeholder otherwise.
    static QString defaultCheckInUrl();

    const MyApiResult &checkResult() const { return *m_checkResult; }
    // The answer is in and waits the 700 ms before it is shown.
    bool isAnswerWaiting() const { return m_answerWaiting; }
    const std::shared_ptr<CariHesap> &cari() const { return m_cari; }
    CustomPage *frame() const { return m_frame; }
    AppWebview *webView() const;
    QLineEdit *notController() const;
    QLineEdit *kisiController() const;

    // Asks the server again; the body stays empty until the answer is in.
    void isKonumBildirildi();
    // Opens the customer pick page.
    void openCariSecim();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void redraw();
    QWidget *buildBody();
    QWidget *bildirildiBody();
    QWidget *formBody();
    QWidget *failureBody();
    QWidget *sendResultParts();
    void konumBildir();
    void gorusmeyiBitir();
    void resimEkle();
    static QCoro::Task<> check(QPointer<KonumBildir> self, std::shared_ptr<MyApiResult> target);
    static QCoro::Task<> getLocation(QPointer<KonumBildir> self);
    static QCoro::Task<> askCameraAndPick(QPointer<KonumBildir> self);
    static QCoro::Task<> pickImageFromCamera(QPointer<KonumBildir> self);

    MyLocation m_location;
    std::shared_ptr<CariHesap> m_cari;
    std::shared_ptr<MyApiResult> m_checkResult = std::make_shared<MyApiResult>();
    // Nothing fills it yet; the screen shows its progress and messages.
    std::shared_ptr<MyApiResult> m_sendResult = std::make_shared<MyApiResult>();
    MyImageFile m_picture;
    CustomPage *m_frame = nullptr;
    QPointer<QWidget> m_body;
    // Kept through the redraws: their texts and focus, and the loaded page.
    QPointer<QLineEdit> m_not;
    QPointer<QLineEdit> m_kisi;
    QPointer<AppWebview> m_webView;
    bool m_started = false;
    bool m_answerWaiting = false;
};
