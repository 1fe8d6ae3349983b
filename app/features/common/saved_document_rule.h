#pragma once

#include "shared/ui/temel_fis_save_container.h"

#include <memory>

class QWidget;

// A flow whose new document the server has saved only leaves: back and every menu tap close
// the route as "Menüye Geri Dön" does and scans are dropped, so that going back to the check
// cannot save the same new document a second time.
class SavedDocumentRule
{
public:
    bool isSaved() const { return *m_saved; }
    void markSaved() { *m_saved = true; }

    // The save page hands this to its container, which calls it only for a successful save
    // answer; it adds no controls. It may outlive the rule's flow.
    TemelFisSaveContainer::KayitButtons onKayitButtons() const;

    // Once saved, closes the route of `context` and answers true: the step ends there.
    bool closeIfSaved(QWidget *context) const;

private:
    std::shared_ptr<bool> m_saved = std::make_shared<bool>(false);
};
