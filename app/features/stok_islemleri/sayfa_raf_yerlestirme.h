#pragma once

#include "app/features/stok_islemleri/sayfa_raf_temel.h"

// Products put on a shelf place in three steps: the shelf place, a product that the server
// records there at once, and the placement with its undo.
class SayfaRafYerlestirme : public SayfaRafTemel
{
    Q_OBJECT

public:
    explicit SayfaRafYerlestirme(QWidget *parent = nullptr);

    QCoro::Task<> searchUrun(QString text);
    QCoro::Task<> onUrunSelect(qint64 reference);
    // "Raftan Çıkart".
    QCoro::Task<> onUrunDeSelect(qint64 reference);
    void onGoBack() override;

    qint64 urunRef() const { return m_urunRef; }
    const ListableItemSearchResult &urunSearchResult() const { return *m_urunResult; }
    const MyApiResult &placement() const { return *m_placement; }

protected:
    void redraw() override;
    void onFieldSubmit(const QString &text) override;
    void onFieldClear() override;

private:
    // The placement or the removal, as the server answered it; false when it was refused.
    bool accepted(const MyApiResult &answer, qint64 reference, const QString &failureText);
    JsonMap placementBody(const char *templateName) const;

    qint64 m_urunRef = 0;
    std::shared_ptr<ListableItemSearchResult> m_urunResult;
    std::shared_ptr<MyApiResult> m_placement;
};
