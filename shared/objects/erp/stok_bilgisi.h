#pragma once

#include <QList>

#include <memory>

// Entry type of a product's stock list; the list is always empty in this system.
class StokBilgisi
{
};

using StokBilgisiList = QList<std::shared_ptr<StokBilgisi>>;
