#pragma once

#include "app/features/common/state/cubit_for_fis_olusturma.h"

#include <QPointer>
#include <QString>

// Goods moved from a source warehouse to a target warehouse, in two readings: the first picks
// them at the source, the second puts them away at the target. The reading decides where the
// product search looks and which shelf place a scanned place fills. The header chooses the
// target warehouse, whose shelf rule the steps keep; the signed-in user's is the source.
class CubitForAmbarTransferi : public CubitForFisOlusturma
{
    Q_OBJECT

public:
    explicit CubitForAmbarTransferi(QObject *parent = nullptr);
    ~CubitForAmbarTransferi() override;

    // A scanned or typed code. `buildContext` is the route's screen for a wedge scan and none
    // for the product page's own field: only a wedge scan waits for both warehouses.
    void onBarcodeReaderSubmit(const QString &text, QWidget *buildContext = nullptr, int depth = 0);
    void submitCode(const QString &text, int depth = 0) override;
    // Opens a line for editing through the product page's menu step.
    QCoro::Task<> callSatirGuncelleme(QWidget *context, std::shared_ptr<FisSatiri> line);

    // The place chosen in the line editor is where the goods go, in both readings.
    void setYerlestirmeStokYeri(const std::shared_ptr<FisSatiri> &line, const StokYeri &place)
    {
        setStokYeri(line, place);
    }

    // The reading: "okuma" (picking, also when unset) or "yerlestirme" (put-away).
    QString getYapilanIslem() const;
    void setYapilanIslem(const QString &value);

    static inline const QString kOkuma = QStringLiteral("okuma");
    static inline const QString kYerlestirme = QStringLiteral("yerlestirme");
    static inline const QString kOnceAmbar = QStringLiteral("Önce ambar seçimi yapılmalıdır.");
    static inline const QString kAmbarSecili = QStringLiteral("Ambar seçili olmalıdır!");
    static inline const QString kOnceUrun = QStringLiteral("Lütfen önce ürünü okutunuz.");
    static inline const QString kOkunduToplama = QStringLiteral("Stok yeri okundu : Toplama");
    static inline const QString kOkunduYerlestirme
            = QStringLiteral("Stok yeri okundu : Yerleştirme");

protected:
    QString headerCaption() const override { return QStringLiteral("Ambar Seçimi"); }
    QString missingHeader() const override;
    void resubmitCode(const QString &text, int depth, QWidget *context) override;
    JsonMap searchExtra() const override;
    void applyShelfPlace(const ListableItemSearchResult &answer, QWidget *fieldContext) override;
};
