#pragma once

#include "app/features/common/view/flow_page.h"

#include <QList>
#include <QPointer>

class CubitForLojistikFisiEdit;
class CustomPage;

// A flow page drawn in the common frame: its heir gives the body, the title-bar actions and the
// title, and the whole frame is built anew for every state of the holder.
class PageForStdLojistikFisEdit : public FlowPage
{
    Q_OBJECT

public:
    explicit PageForStdLojistikFisEdit(CubitForLojistikFisiEdit *holder, QWidget *parent = nullptr);

    void rebuild() override;
    CustomPage *frame() const { return m_frame; }
    CubitForLojistikFisiEdit *holder() const { return m_holder; }

protected:
    virtual QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) = 0;
    virtual QList<QWidget *> buildForPageActionList(QWidget *, CubitForLojistikFisiEdit *)
    {
        return {};
    }
    virtual QWidget *buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *) { return nullptr; }
    // Run by "Tamam" of the back question before the route closes.
    virtual void callonOkey() {}

private:
    QPointer<CubitForLojistikFisiEdit> m_holder;
    CustomPage *m_frame = nullptr;
};
