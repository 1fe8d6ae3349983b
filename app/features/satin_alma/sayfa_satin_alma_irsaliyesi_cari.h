#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

class CubitForSatinAlmaIrsaliyesi;
class MyTextField;
struct SatinAlmaFlowRow;

// The purchasing document's header: supplier and target warehouse cards, the date, the number
// and the other texts of the supplier's papers, and the carrier card. Every change of a text
// field goes into the document at once.
class SayfaSatinAlmaIrsaliyesiCari : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    SayfaSatinAlmaIrsaliyesiCari(CubitForSatinAlmaIrsaliyesi *flow,
                                 const SatinAlmaFlowRow &row,
                                 QWidget *parent = nullptr);

    MyTextField *numberField() const;
    MyTextField *descriptionField() const;
    MyTextField *plateField() const;
    MyTextField *ettnField() const;

    static inline const QString kCariYok = QStringLiteral("Lütfen cari seçimi yapınız.");

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    // The field made once and kept across the page's builds, showing the document's value.
    MyTextField *keptField(QPointer<MyTextField> &field,
                           const QString &name,
                           const QString &value,
                           std::function<void(const QString &)> onChanged);
    void onNumberChanged(const QString &text);
    static QCoro::Task<> lookUpNumber(QPointer<CubitForSatinAlmaIrsaliyesi> flow, QString text);

    QPointer<CubitForSatinAlmaIrsaliyesi> m_flow;
    const SatinAlmaFlowRow &m_row;
    QPointer<MyTextField> m_number;
    QPointer<MyTextField> m_description;
    QPointer<MyTextField> m_plate;
    QPointer<MyTextField> m_ettn;
};
