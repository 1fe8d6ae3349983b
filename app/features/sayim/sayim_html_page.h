#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/base/my_json.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class CubitForSayim;
class MyApiResult;
class QVBoxLayout;

// A count page that shows one server answer as HTML: it loads 100 ms after it is shown, and
// again on each visit, since a visit makes a new page. Its heirs give the call, the title and
// the buttons above the HTML.
class SayimHtmlPage : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayimHtmlPage(CubitForSayim *flow, QWidget *parent = nullptr);
    ~SayimHtmlPage() override;

    const MyApiResult &result() const { return *m_result; }
    // Posts the page's call; the answer redraws the flow.
    void callSearchFunction();
    // Keeps the running call's answer out.
    void cancel();

protected:
    virtual QString path() const = 0;
    virtual JsonMap formFields() = 0;
    virtual QString heading() const = 0;
    virtual void addButtons(QWidget *context, QVBoxLayout *column) = 0;

    // The form of the pages that send the count's reference alone.
    JsonMap referenceForm() const;
    // A button that opens the scanning page, after `before` when given.
    QWidget *toCountingButton(QWidget *context,
                              const QString &caption,
                              std::function<void()> before = {},
                              std::optional<QColor> color = std::nullopt);

    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

    QPointer<CubitForSayim> m_flow;

private:
    QCoro::Task<> load();

    std::shared_ptr<MyApiResult> m_result;
};
