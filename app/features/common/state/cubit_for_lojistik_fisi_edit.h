#pragma once

#include "app/features/common/state/cubit_for_lojistik_fisi_edit_state.h"
#include "app/features/common/state/flow_message_sink.h"
#include "shared/base/cubit.h"
#include "shared/base/my_function_result.h"
#include "shared/objects/base/simple_menu_item.h"
#include "shared/objects/erp/ambar.h"
#include "shared/ui/save/document_save_state.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcFlow)

class KitDialog;
class QWidget;

// The named arguments of a document load.
struct FisLoadOptions
{
    bool fisToplanacak = false;
    bool forceRefresh = false;
    std::optional<QString> forcedFisTuru; // instead of the document's type string
    bool loadInfoHtml = true;
    bool loadListHtml = true;
    std::optional<int> nextMenuIndex;
    QString nextPage;
    // Runs once the server's document has come and before it replaces the one in memory.
    std::function<void()> beforeFill;
    // Awaited after the document (and a replayed picking) is in; false ends the load there.
    std::function<QCoro::Task<bool>()> onLoadSuccess;
    QString templateName;  // sent as "template"
    qint64 toplamaRef = 0; // an earlier picking to replay
};

// The named arguments of a scanned or chosen product.
struct UrunOkutmaOptions
{
    bool checkKarsilananMiktar = false;
    bool doClear = false;
    std::optional<double> miktar;
    // Given: the flow keeps one working line (its value is not read).
    std::optional<int> satirIndex;
    QString searchText;
};

// The named arguments of a reading against an order line.
struct KarsilamaOkutmaOptions
{
    QString aciklama;
    bool doRefreshScreen = true;
    qint64 lotRef = 0;
    // Above 0: a replayed row of this line, with its own quantity.
    qint64 satirReference = 0;
    QString searchText;
    qint64 stokYeriRef = 0;
};

// The state holder every document flow specialises. It owns one document and one page model
// for the life of its route, changes them in place and publishes a state after each change
// that a screen must see. Screens follow CubitBase::changed.
class CubitForLojistikFisiEdit : public Cubit<CubitForLojistikFisiEditState>
{
    Q_OBJECT

public:
    explicit CubitForLojistikFisiEdit(QObject *parent = nullptr);
    ~CubitForLojistikFisiEdit() override;

    // Set by a flow that saves its working line before another product replaces it.
    bool autoSaveOnProductChange = false;
    // Runs before another product replaces a counted working line; false keeps the line.
    std::function<QCoro::Task<bool>()> productChangeSaveHook;
    // Whether the lines are shown in reversed order; only the line list reads it.
    bool linesReversed = false;

    // Hooks of the flows.
    // The bottom menu of the current page; empty: the page model's page names.
    virtual QList<SimpleMenuItem> getBottomMenuList() = 0;
    // A tap on bottom-menu entry `index` (from 0); the flow decides which page it opens.
    virtual QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) = 0;
    // The back arrow: on the first entry the back question, else the entry before.
    virtual QCoro::Task<> onGoBack(QWidget *context);

    // "Yapılan Değişiklikler Kaybolacak!": "Tamam" runs callonOkey, then closes the route of
    // `context`; "İptal" only closes the question.
    static KitDialog *showBackQuestion(QWidget *context, std::function<void()> callonOkey = {});

    // Publishing.
    void refreshScreen();
    void setPage(const QString &name, std::optional<int> forcedMenuIndex = std::nullopt);
    // A negative index does nothing.
    void setMenuIndex(int index);
    void clearSearchProductList();
    void setAsLoading();
    // Only while busy.
    void setAsReady();

    // Page queries.
    QString getCurrentPageName() const;
    bool isPageNamed(const QString &name) const;
    bool isInitPage() const;
    // The stored menu index, a negative one read as 0.
    int getMenuIndex() const;
    // The stored menu index is 1 (the second tab of the search pages).
    bool isMenuIndexEquals() const;
    bool isPageLoading() const;

    SimplePageState &pageState() const { return *state().pageState; }
    // The saves of this flow's document: they outlive every page and save container.
    const std::shared_ptr<DocumentSaveState> &documentSaveState() const { return m_saves; }
    TemelLojistikFisi &fis() const { return *state().fis; }

    // Document.
    QString getFisNo() const;
    qint64 getFisReference() const;
    int getSatirSayisi() const;
    std::shared_ptr<CariHesap> getCari() const;
    qint64 getCariRef() const;
    QString getCariCodeDesc() const;
    std::shared_ptr<FisSatiri> getSatirForEdit() const;
    bool isSatirDuzenleniyor() const;
    void clearSatirDuzenleme();
    void removefisSatiriWithGuid(const QString &guid);
    void clearAllSatirKarsilamaSatirGuid();
    QCoro::Task<> callKarsilamaSatirlariniTemizle(qint64 satirReference);
    void setFisTuru(TemelFisTurleri type);
    void setAsFisKarsilama();
    // Sales waybill, invoice, order or offer (not the order control).
    bool isSatis() const;
    QString getCachedHtmlForInfo() const;
    QString getCachedHtmlForList() const;

    // Warehouse and customer. Without toNereden: the source of a sales document, the target of
    // a purchasing one, else an empty warehouse that is not stored.
    std::shared_ptr<Ambar> getAmbar(std::optional<bool> toNereden = std::nullopt) const;
    qint64 getAmbarRef(std::optional<bool> toNereden = std::nullopt) const;
    // The warehouse whose stock a product search uses.
    qint64 getAmbarRefSmart() const;
    QCoro::Task<> setAmbarFromRef(qint64 reference, bool toNereden = true);
    void setAmbarFromListableItem(const SimpleListableItem &item,
                                  std::optional<bool> toNereden = std::nullopt);
    void setCariFromListableItem(const SimpleListableItem &item);

    // Loading and the server's views of the document.
    QCoro::Task<> loadFisFromRef(QWidget *context, qint64 reference, FisLoadOptions options = {});
    QCoro::Task<> reloadFisData(QWidget *context);
    QCoro::Task<QString> getHtmlForBilgi(bool force,
                                         std::optional<QString> path = std::nullopt,
                                         std::function<void()> onCompleted = {});
    QCoro::Task<QString> getHtmlForList(bool force, std::optional<QString> path = std::nullopt);
    // Writes a smart barcode's answer on the document; publishes nothing.
    void applySmartResult(const MyFunctionResult &result);

    // Custom parsers of the list searches.
    static void parseListItem(SimpleListableItem &item, const JsonMap &map);
    static void parseListItemStd(SimpleListableItem &item, const JsonMap &map);

    // Scan to line.
    QCoro::Task<> callUrunOkutma(QWidget *context,
                                 qint64 urunReference,
                                 qint64 birimReference,
                                 UrunOkutmaOptions options = {});
    QCoro::Task<> callUrunOkutmaForYeni(QWidget *context,
                                        qint64 urunReference,
                                        qint64 birimReference,
                                        std::optional<double> miktar);
    QCoro::Task<> callUrunOkutmaForKarsilama(QWidget *context,
                                             qint64 urunReference,
                                             qint64 birimReference,
                                             bool checkKarsilananMiktar,
                                             double miktar,
                                             KarsilamaOkutmaOptions options = {});
    // The line under edit has a quantity but lacks the shelf place the warehouse requires.
    bool isRafYeriSelectionRequired(QWidget *context, const Ambar &ambar);

    // Messages reach the user only while `context` is mounted.
    void setMessageSink(std::shared_ptr<FlowMessageSink> sink);
    void showMessage(QWidget *context,
                     const QString &text,
                     MessageTypes type,
                     SnackBarOptions options = {});
    void showMessages(QWidget *context,
                      const MyMessageList &messages,
                      SnackBarListOptions options = {});

    static inline const QString kLoadingHtml
            = QStringLiteral("<kavrento:loading></kavrento:loading>");

protected:
    // A read whose answer holds no document is told (the server's messages, else "Fiş
    // okunamadı."), and the flow is ready again; true then.
    bool failsRead(QWidget *context, const MyApiResult &answer, const JsonMap &value);
    // Awaits a load's `hook`: false ends the load there (the flow ready again), also when the
    // holder is gone; true without a hook.
    QCoro::Task<bool> goesOnAfter(std::function<QCoro::Task<bool>()> hook);
    // The request for the list view of document `reference`, sorted as the user sorted it.
    JsonMap listHtmlBody(qint64 reference) const;

private:
    void publish(CubitForLojistikFisiEditState next);
    QCoro::Task<> loadWorkingLineProduct(std::shared_ptr<FisSatiri> line,
                                         qint64 urunReference,
                                         qint64 birimReference);

    std::shared_ptr<FlowMessageSink> m_sink;
    std::shared_ptr<DocumentSaveState> m_saves = std::make_shared<DocumentSaveState>();
    bool m_published = false;
};
