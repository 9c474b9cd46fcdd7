#pragma once

#include <QFont>
#include <QString>

// What automatic sizing and the renderer ask of the text-measuring service, on the
// font last set. Tests give automatic sizing a fake one.
class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    virtual void setFont(int size, bool bold) = 0;
    virtual qreal lineHeight() = 0;
    virtual qreal lineWidth(const QString &text) = 0;
    // LF starts a new line; an empty text is 0 high. Any height past
    // TextCardLayout::LayoutStop fails the fit, so it need not be the whole.
    virtual qreal wrappedHeight(const QString &text, qreal width) = 0;
};

// Measures with the card's pinned font.
class CardTextMeasurer final : public TextMeasurer
{
public:
    void setFont(int size, bool bold) override;
    qreal lineHeight() override;
    qreal lineWidth(const QString &text) override;
    qreal wrappedHeight(const QString &text, qreal width) override;

    const QFont &font() const { return m_font; }

private:
    QFont m_font;
};
