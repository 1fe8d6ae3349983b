/*
 * Tracks each save by key: begin marks a post as out, finish records its status, and both emit
 * changed after updating the entry, so slots read the new values. statusOf turns an API outcome
 * into a status to record.
 */
#include "shared/ui/save/document_save_state.h"

DocumentSaveState::DocumentSaveState(QObject *parent)
    : QObject(parent)
{}

DocumentSaveState::Status DocumentSaveState::status(const QString &key) const
{
    const auto found = m_entries.constFind(key);
    return found == m_entries.cend() ? Status::notSaved : found->status;
}

std::shared_ptr<MyApiResult> DocumentSaveState::result(const QString &key)
{
    // Creates the entry when missing, which leaves status() at notSaved and postCount() at 0.
    return m_entries[key].result;
}

bool DocumentSaveState::isAnySaved() const
{
    for (const Entry &entry : m_entries)
        if (entry.status == Status::saved)
            return true;
    return false;
}

int DocumentSaveState::postCount(const QString &key) const
{
    const auto found = m_entries.constFind(key);
    return found == m_entries.cend() ? 0 : found->posts;
}

void DocumentSaveState::begin(const QString &key)
{
    Entry &entry = m_entries[key];
    ++entry.posts;
    entry.status = Status::saving;
    Q_EMIT changed(key);
}

void DocumentSaveState::finish(const QString &key, Status status)
{
    m_entries[key].status = status;
    Q_EMIT changed(key);
}

DocumentSaveState::Status DocumentSaveState::statusOf(const MyApiOutcome &outcome)
{
    if (outcome.result.succeeded())
        return Status::saved;
    // An envelope without success is a readable refusal, so a new try is allowed.
    if (outcome.result.hasEnvelope)
        return Status::notSaved;
    switch (outcome.failure) {
    case MyHttpFailure::notSent:
    case MyHttpFailure::cannotConnect:
    case MyHttpFailure::certificate:
        return Status::notSaved; // the server never had it
    // Any other failure may have struck after the document arrived, so it must not count as
    // unsaved.
    default:
        return Status::unknown;
    }
}
