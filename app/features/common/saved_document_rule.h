#pragma once

#include "shared/ui/save/document_save_state.h"

#include <memory>

class QWidget;

// A flow whose new document the server has saved only leaves: back and every menu tap close
// the route as "Menüye Geri Dön" does and scans are dropped, so that going back to the check
// cannot save the same new document a second time. It reads the flow's saves, which learn of
// a save's answer also when its page has gone.
class SavedDocumentRule
{
public:
    explicit SavedDocumentRule(std::shared_ptr<DocumentSaveState> saves)
        : m_saves(std::move(saves))
    {}

    bool isSaved() const { return m_saves->isAnySaved(); }

    // Once saved, closes the route of `context` and answers true: the step ends there.
    bool closeIfSaved(QWidget *context) const;

private:
    std::shared_ptr<DocumentSaveState> m_saves;
};
