#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "app/features/sayim/sayim_field_focus.h"
#include "shared/base/my_json.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class CubitForSayim;
class MyApiResult;
class MyBarcodeReader;
class QVBoxLayout;

// The count search: a search field in the title and, by the menu index, the server's current
// counts, of which one is chosen, or the past counts, which are only shown. Both lists load
// together on every search.
class SayfaSayimArama : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaSayimArama(CubitForSayim *flow, QWidget *parent = nullptr);

    // The field keeps the focus through the redraw.
    void rebuild() override;
    ~SayfaSayimArama() override;

    // Without a text: the field's text while the field is on screen.
    void callSearchFunction(std::optional<QString> text = std::nullopt);

    const MyApiResult &guncelResult() const { return *m_guncel; }
    const MyApiResult &arsivResult() const { return *m_arsiv; }
    MyBarcodeReader *field() const { return m_field; }

protected:
    // The field was made before it was on screen: it asks for the focus now.
    void showEvent(QShowEvent *event) override;
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QCoro::Task<> load(QString templateName, std::shared_ptr<MyApiResult> target, QString text);
    QWidget *buildSection(QWidget *context, bool guncel);
    void addRows(QWidget *context, QVBoxLayout *column, bool guncel);
    QWidget *addBtnForSelect(QWidget *context, const JsonMap &row, bool guncel, int position);

    QPointer<CubitForSayim> m_flow;
    QPointer<MyBarcodeReader> m_field;
    SayimFieldFocus m_fieldFocus;
    std::shared_ptr<MyApiResult> m_guncel;
    std::shared_ptr<MyApiResult> m_arsiv;
    // The answer whose rows slid in last, per section: a redraw of the same rows stays still.
    const void *m_slidGuncel = nullptr;
    const void *m_slidArsiv = nullptr;
};
