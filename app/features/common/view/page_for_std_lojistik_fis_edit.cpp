/*
 * Draws a flow page's frame from hooks its heir overrides: rebuild() passes them to
 * StdLojistikFisEditUtil as callbacks and puts the frame it gets back where the previous one
 * stood. The constructor only prepares an empty layout, as an heir's hooks can't be reached from
 * there, so frame() is null until the first rebuild().
 */
#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/view/std_lojistik_fis_edit_util.h"
#include "shared/ui/page/custom_page.h"

#include <QVBoxLayout>

PageForStdLojistikFisEdit::PageForStdLojistikFisEdit(CubitForLojistikFisiEdit *holder,
                                                     QWidget *parent)
    : FlowPage(parent)
    , m_holder(holder)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PageForStdLojistikFisEdit::rebuild()
{
    // A callback may be run after the page is gone; this pointer is null then, and the callback
    // gives nothing.
    QPointer<PageForStdLojistikFisEdit> self(this);
    CustomPage *next = StdLojistikFisEditUtil::buildSimplePage(
            this,
            m_holder,
            [self](QWidget *c, CubitForLojistikFisiEdit *h) {
                return self ? self->buildForPageContent(c, h) : nullptr;
            },
            [self](QWidget *c, CubitForLojistikFisiEdit *h) {
                return self ? self->buildForPageActionList(c, h) : QList<QWidget *>();
            },
            [self](QWidget *c, CubitForLojistikFisiEdit *h) {
                return self ? self->buildForPageTitle(c, h) : nullptr;
            },
            [self] {
                if (self)
                    self->callonOkey();
            });
    if (m_frame) {
        // replaceWidget() hands the old layout item to the caller, who must delete it; the old
        // frame itself lives on.
        delete layout()->replaceWidget(m_frame, next);
        // Later: a rebuild may come from a tap on the old frame's own button.
        m_frame->hide();
        m_frame->deleteLater();
    } else {
        layout()->addWidget(next);
    }
    m_frame = next;
}
