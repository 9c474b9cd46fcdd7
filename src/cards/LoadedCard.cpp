#include "cards/LoadedCard.h"

#include "cards/CardFileContent.h"
#include "cards/PictureScaleRule.h"
#include "textcards/TextCardLayout.h"
#include "textcards/TextCardRenderer.h"
#include "util/AppResources.h"
#include "util/Fncts_Paths.h"

namespace {

QString tagOf(CardKind kind)
{
    switch (kind) {
    case CardKind::Image:
        return CardTypeTag::Img;
    case CardKind::Text:
        return CardTypeTag::Txt;
    case CardKind::Sound:
        return CardTypeTag::Son;
    case CardKind::None:
        break;
    }
    return QString();
}

// A line of a text card as the slot holds it: with its line end, "" when empty.
QString withLineEnd(const QString &line)
{
    return line.isEmpty() ? QString() : line + QLatin1Char('\n');
}

} // namespace

LoadedCard LoadCard(SlotCode code, const FolderItem &file, const QString &extension, const CardExtensions &tables,
                    const CardLoadScale &scale)
{
    LoadedCard card;
    // Only the row loader passes popupScale false, with the game's own files: read
    // as they were looked at, a link put in their place since is not followed.
    const auto links = scale.popupScale ? FileReading::Links::Follow : FileReading::Links::NotFollowed;
    CardFileContent content;
    if (!file.isNull() && !extension.isEmpty())
        content = ReadCardFile(file.path(), extension, tables, links);
    if (!content.ok()) {
        card.failure = CardLoadFailureText(content, Fncts::Naff(file.name(), true, true));
        return card;
    }

    card.kind = content.kind;
    card.extension = extension;
    card.factor = scale.popupFactor;
    switch (content.kind) {
    case CardKind::Image:
        // Moved, not shared: setting its resolution below would copy every pixel.
        card.picture = std::move(content.picture);
        if (card.picture.isNull())
            card.extension.clear();
        else
            card.factor = PictureScaleRule::FactorFor(code, card.picture.size(), scale.popupScale, scale.popupFactor);
        break;
    case CardKind::Text: {
        card.factor = scale.screenFactor;
        const TextCardRendering r = FaireCtext(content.text, scale.defaultTextSize, scale.screenFactor);
        card.picture = r.picture;
        card.text = withLineEnd(r.title) + withLineEnd(r.body);
        card.format = r.format;
        break;
    }
    case CardKind::Sound:
        card.factor = scale.screenFactor;
        card.sound = Platform::Sound { file.name(), content.bytes, extension };
        if (const MultiResPicture *son = CarteSon())
            card.picture = Fncts::GetPctDeSetImg(*son, scale.screenFactor - 1);
        break;
    case CardKind::None:
        card.extension.clear();
        break;
    }

    if (!card.picture.isNull()) {
        card.typeTag = tagOf(card.kind);
        const int dpm = TextCardLayout::DotsPerMetre(card.factor);
        if (card.picture.dotsPerMeterX() != dpm)
            card.picture.setDotsPerMeterX(dpm);
        if (card.picture.dotsPerMeterY() != dpm)
            card.picture.setDotsPerMeterY(dpm);
    }
    card.sizeText = PictureScaleRule::SizeText(card.picture.size(), card.factor);
    return card;
}
