/*
 * Offers QML seven fade groups, together with the terms, art and flags of the phrase on show. The
 * page group carries the input lock, while the other six come and go separately. A dialogue starts
 * from Reset, may open with ShowFirstSlide, and goes on with one ShowNextPhrase for each line.
 */
#pragma once

#include "modes/cases/CasesContent.h"
#include "modes/cases/CasesFadeGroup.h"

namespace modes {

/// Stages the dialogue page: brings the speakers and their words on and off, and takes no input meanwhile.
class CasesDialogsAnimationMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the dialogue page")
    Q_PROPERTY(modes::CasesFadeGroup* page READ Page CONSTANT)
    Q_PROPERTY(modes::CasesFadeGroup* slide READ Slide CONSTANT)
    Q_PROPERTY(modes::CasesFadeGroup* panel READ Panel CONSTANT)
    Q_PROPERTY(modes::CasesFadeGroup* figure READ Figure CONSTANT)
    Q_PROPERTY(modes::CasesFadeGroup* phrase READ Phrase CONSTANT)
    Q_PROPERTY(modes::CasesFadeGroup* skip READ Skip CONSTANT)
    Q_PROPERTY(modes::CasesFadeGroup* next READ Next CONSTANT)
    Q_PROPERTY(QString phraseTerm MEMBER _phraseTerm NOTIFY changed)
    Q_PROPERTY(QString actorTerm MEMBER _actorTerm NOTIFY changed)
    Q_PROPERTY(QString figureArt MEMBER _figureArt NOTIFY changed)
    Q_PROPERTY(bool onLeft MEMBER _onLeft NOTIFY changed)
    Q_PROPERTY(bool narrated MEMBER _narrated NOTIFY changed)
    /// Whether the Next control now reads Play.
    Q_PROPERTY(bool startsLevel MEMBER _startsLevel NOTIFY changed)

public:
    static constexpr double FirstSlideDuration = 0.75;
    // The length of one step. New words wait one step in an open panel, or two, 0.6 seconds, when
    // a speaker is sent off first.
    static constexpr double AnimationDuration = 0.3;

    // A last line that is not after the level turns Next into Play; a last line after it leaves
    // Next as it was.
    struct Line {
        CasesPhraseData Phrase;
        bool IsLast = false;
        bool IsAfterLevel = false;
    };

    // Leaves the page group alone, so its visibility and input lock stay as they were.
    void Reset();
    // Uses only the caption's phrase id; its actor, position and state are ignored.
    void ShowFirstSlide(const CasesPhraseData& caption);
    // Returns before the fades are over, and the page takes input again once the words are in.
    void ShowNextPhrase(Line line);
    // Only a finished fade-in lifts the block again, so a caller must follow it with a slide or a
    // phrase.
    void BlockScreen() { _page.SetInteractive(false); }

    CasesFadeGroup* Page() { return &_page; }
    CasesFadeGroup* Slide() { return &_slide; }
    CasesFadeGroup* Panel() { return &_panel; }
    CasesFadeGroup* Figure() { return &_figure; }
    CasesFadeGroup* Phrase() { return &_phrase; }
    CasesFadeGroup* Skip() { return &_skip; }
    CasesFadeGroup* Next() { return &_next; }

private:
    void UnblockScreen() { _page.SetInteractive(true); }
    void ShowFirstPhrase(const Line& line);
    platform::Routine ShowPhrase(Line line);
    /// Puts the line's words, speaker and pose in place and fades in whatever is off.
    void Speak(const Line& line);

    CasesFadeGroup _page;
    CasesFadeGroup _slide;
    CasesFadeGroup _panel;
    CasesFadeGroup _figure{platform::Ease::OutCubic, platform::Ease::OutCubic};
    CasesFadeGroup _phrase;
    CasesFadeGroup _skip;
    CasesFadeGroup _next;
    // Kept to compare with the next line, to tell whether the speaker changes. The comparison is
    // made only while the panel is shown.
    CasesPhraseData _spoken;
    QString _phraseTerm;
    QString _actorTerm;
    QString _figureArt;
    bool _onLeft = false;
    bool _narrated = false;
    bool _startsLevel = false;
    // Declared last and so destroyed first, before the groups and fields that a running phrase
    // change uses.
    platform::Scope _scope;
};

}
