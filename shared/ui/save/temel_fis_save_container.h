#pragma once

#include "shared/api/my_api_result.h"
#include "shared/base/my_json.h"
#include "shared/objects/erp/fisler/temel_lojistik_fisi.h"
#include "shared/ui/save/document_save_state.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class MyApiClient;
class QVBoxLayout;

// The check-and-save step of every document flow: posts the document to the server (a check,
// or with `dosave` the save), shows the server's HTML and lets the flow add its buttons.
class TemelFisSaveContainer : public QWidget
{
    Q_OBJECT

public:
    // The flow appends its own elements to `elements`; the container shows them in order.
    using KontrolButtons = std::function<void(
            QWidget *context, QList<QWidget *> &elements, const MyApiResult &answer)>;
    using KayitButtons = std::function<void(QWidget *context,
                                            qint64 savedReference,
                                            QList<QWidget *> &elements,
                                            const MyApiResult &answer)>;
    using KayitReference = std::function<void(
            QWidget *context, qint64 savedReference, QList<QWidget *> &elements)>;

    struct Options
    {
        TemelLojistikFisi fis;
        bool dosave = false;
        JsonMap extraData;
        QString fisTuruAdi;
        std::optional<QString> postPath;
        KontrolButtons onKontrolButtons;
        KayitButtons onKayitButtons;
        KayitReference onKayitReference;
        bool forcePrintButtons = false;
        // When not given: the one handed over (setDefaultApiClient), else the application's.
        MyApiClient *apiClient = nullptr;
        // The flow's saves (its state holder's): a save's status and answer outlive this
        // container. When not given, the container keeps its own.
        std::shared_ptr<DocumentSaveState> saveState;
    };

    explicit TemelFisSaveContainer(Options options, QWidget *parent = nullptr);
    ~TemelFisSaveContainer() override;

    // The application object hands its one API client over at start-up.
    static void setDefaultApiClient(MyApiClient *client);

    // Posts the document (also the reload button). Nothing once the container is closed; for a
    // save nothing while its post is out, once it is saved, or when a post went out after this
    // container was made (a second tap is no new try).
    void sendDataToServer();
    // The form and the path the post uses.
    JsonMap formFields() const;
    QString postPathForFis() const;

    const std::shared_ptr<MyApiResult> &kayitSonucu() const { return m_kayitSonucu; }
    const std::shared_ptr<MyApiResult> &yazdirmaSonucu() const { return m_yazdirmaSonucu; }
    // The text of the print-quantity field.
    const QString &yazdirMiktarController() const { return m_yazdirMiktarText; }
    const Options &options() const { return m_options; }
    QWidget *contentWidget() const { return m_content; }
    // Redraws from the state.
    void redraw();

Q_SIGNALS:
    void redrawn();

protected:
    void showEvent(QShowEvent *event) override;

private:
    MyApiClient *client() const;
    bool isClosed() const;
    // Names the document's save: the path, the document's identity and its target document.
    QString saveKey() const;
    // Whether this container may post its save now.
    bool maySave() const;
    QCoro::Task<> postToServer();
    QCoro::Task<> postPrint(QString url);
    void addLoadedElements(QVBoxLayout *layout, QList<QWidget *> &elements);
    QWidget *buildPrintPanel(QWidget *parent);
    QWidget *buildPrintStatus(QWidget *parent);
    QWidget *buildProgress(QWidget *parent, std::function<void()> onCancel, int size);
    QWidget *buildReloadButton(QWidget *parent);

    Options m_options;
    std::shared_ptr<MyApiResult> m_kayitSonucu;
    std::shared_ptr<MyApiResult> m_yazdirmaSonucu;
    QString m_yazdirMiktarText;
    bool m_miktarShown = false;
    QWidget *m_content = nullptr;
    bool m_shownOnce = false;
    QString m_saveKey;
    // The save's posts when this container was made.
    int m_postsAtStart = 0;
};
