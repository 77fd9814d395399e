#pragma once

#include "modes/cases/CasesContent.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace modes {

class CasesParams;

/// What a solved level yields.
struct CluePicture {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString art MEMBER Art)
    Q_PROPERTY(QString captionTerm MEMBER CaptionTerm)
    Q_PROPERTY(bool isPhoto MEMBER IsPhoto)

public:
    bool operator==(const CluePicture&) const = default;

    QString Art;
    QString CaptionTerm;  ///< It gives the level's answer away.
    bool IsPhoto = false;
};

/// The picture of the level at `index`, from 0, in a chapter of the current season.
CluePicture GetClueSprite(const CasesParams& params, int chapterId, int index);
/// The picture of the level in play, or just won.
CluePicture GetCurrentClueSprite(const CasesParams& params);
QString ChapterTitleTerm(const CasesParams& params, int chapterId);
/// Where a chapter's dialogues take place.
QString PlaceArt(int chapterId);
/// The speaker in the phrase's pose, or at ease when not drawn in it. Empty for a speaker without a figure.
QString FigureArt(const CasesPhraseData& phrase);

}
