#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "app/features/liste/islem_button.h"
#include "shared/api/my_api_result.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

struct SayfaListeIslemlerState
{
    // Marked loading from the start; then the answer, or canceled.
    std::shared_ptr<MyApiResult> apiResult;
    // The buttons of the answer, kept through the page's redraws.
    std::vector<std::shared_ptr<IslemButtonState>> buttons;
};

// One record of a record list: the server's view of it, its operation buttons and the
// server's messages. Back leads to the list's search.
class SayfaListeIslemler : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    SayfaListeIslemler(CubitForLojistikFisiEdit *holder,
                       QString listKey,
                       qint64 reference,
                       QString title,
                       QWidget *parent = nullptr);

    const SayfaListeIslemlerState &pageState() const { return m_state; }
    // Keeps the running request's answer out.
    void cancel();

protected:
    void showEvent(QShowEvent *event) override;
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    static QCoro::Task<> load(QPointer<SayfaListeIslemler> self);

    QPointer<CubitForLojistikFisiEdit> m_flow;
    QString m_listKey;
    qint64 m_reference = 0;
    QString m_title;
    SayfaListeIslemlerState m_state;
    bool m_started = false;
};
