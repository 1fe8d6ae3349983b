#pragma once

#include "shared/base/my_json_serializable_object.h"

#include <QList>

#include <memory>

class FisSatiri;

// The fulfilment sub-lines of a document line: what was actually read against it.
class TemelFisSatirKarsilama : public MyJsonSerializableObject
{
public:
    QList<std::shared_ptr<FisSatiri>> satirlar;

    // Sum of the sub-lines' base quantities (their quantity where that is not above 0).
    double getKarsilananMiktar() const;
    int getDoluKarsilamaSatirSayisi() const;
    // Drops the empty sub-lines; when all are empty the last one stays.
    void clearEmpty();
    void clear();
    JsonMap toMap() const override;
};
