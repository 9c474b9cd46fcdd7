#pragma once

#include "library/CardFileName.h"
#include "library/CheckAlerts.h"

#include <QList>
#include <QString>
#include <QStringList>

// One pair row of the card list, built by the pairing.
struct PairRecord
{
    QString name;    // the pair's display name
    QString ext1;    // extension of card 1 ("-1" / "-A"), "" when missing
    QString ext2;    // extension of card 2 ("-2" / "-B"), "" when missing
    bool ordered = false;

    // name, Tab, ext1, Tab, ext2, Tab, "True"/"False": the record's text and sort key.
    QString text() const;

    bool operator==(const PairRecord &o) const
    {
        return name == o.name && ext1 == o.ext1 && ext2 == o.ext2 && ordered == o.ordered;
    }
};

// Which card kinds and pair kinds a game holds.
struct CardKindFlags
{
    bool image = false;
    bool text = false;
    bool sound = false;
    bool ordered = false;

    bool operator==(const CardKindFlags &o) const
    {
        return image == o.image && text == o.text && sound == o.sound && ordered == o.ordered;
    }
};

struct CardPairing
{
    QList<PairRecord> records; // sorted by record text
    CardKindFlags flags;
};

// Groups conforming card file names (in the folder's order) into pairs. Each card
// in turn looks for its partner among the cards still waiting; problems go
// through batch. A card without partner still gets its record. Names are compared
// without regard to letter case; each card's extension comes from its name.
CardPairing PairCardFiles(const QStringList &cardFiles, const CardExtensions &tables, CheckBatch &batch);
// The same for names already taken apart (shapes[i] of cardFiles[i], as the scan
// found them).
CardPairing PairCardFiles(const QStringList &cardFiles, const QList<CardFileName::Shape> &shapes,
                          const CardExtensions &tables, CheckBatch &batch);

// Sort order of the records: by display name in the game list's order
// (NameOrderLess), then by the whole record text.
bool PairRecordLess(const PairRecord &a, const PairRecord &b);
