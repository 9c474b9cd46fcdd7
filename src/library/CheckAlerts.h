#pragma once

#include <QString>

// One problem met by a batch of checks (game folder scan, pairing).
struct CheckProblem
{
    enum class Kind {
        AliasOrPackage, // an alias or a folder where a file is wanted, or "Cartes" not a plain folder
        NotCardType,    // a file of "Cartes" whose extension no card kind accepts
        BadCardName,    // a card file without a pair suffix
        ForeignName,    // a file of "Cartes" whose name is not UTF-8
        CardCount,      // not 32 card files
        PairSuffixes,   // two cards of one pair name whose suffixes don't match
        NoPartner,      // a card without its partner
    };

    Kind kind = Kind::AliasOrPackage;
    QString subject; // the item's name as shown, or a card's base name
    QString other;   // PairSuffixes: the other card's base name
    int count = 0;   // CardCount: the number of card files found

    bool operator==(const CheckProblem &o) const
    {
        return kind == o.kind && subject == o.subject && other == o.other && count == o.count;
    }
};

// Where a batch of checks shows its problems: the continue-checks alert in the
// program, a recorder in tests.
class CheckAlerts
{
public:
    virtual ~CheckAlerts() = default;
    // Shows the problem; true to go on alerting ("Ok"), false to stop ("Ne plus alerter").
    virtual bool continueChecks(const CheckProblem &problem) = 0;
};

// The alerts flag of one batch: problems are shown while it is on, and an answer
// other than "Ok" turns it off for the rest of the batch.
class CheckBatch
{
public:
    CheckBatch(CheckAlerts *alerts, bool on) : m_alerts(alerts), m_on(on && alerts) {}

    bool on() const { return m_on; }

    // Shows the problem when alerts are on; returns whether it was shown.
    bool report(const CheckProblem &problem)
    {
        if (!m_on)
            return false;
        m_on = m_alerts->continueChecks(problem);
        return true;
    }

private:
    CheckAlerts *m_alerts;
    bool m_on;
};
