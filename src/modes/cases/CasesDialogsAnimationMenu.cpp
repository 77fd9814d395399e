/*
 * Brings a dialogue on phrase by phrase, blocking input from the start of each change until the
 * new words are in. What is on screen decides the path: a first slide is faded out, an open panel
 * exchanges its phrase, and otherwise the panel is opened. Each path ends in Speak, which unblocks
 * the page.
 */
#include "modes/cases/CasesDialogsAnimationMenu.h"

#include "modes/cases/CasesArt.h"

namespace modes {

using namespace platform;

namespace {

bool IsNarrated(const CasesPhraseData& phrase)
{
    return phrase.position == "none";
}

QString TermOf(const CasesPhraseData& phrase)
{
    return QString::fromStdString("cases/phrase/" + phrase.phraseId);
}

}

void CasesDialogsAnimationMenu::Reset()
{
    // Stops a phrase change still under way, which would otherwise bring its words on after the
    // reset.
    _scope.Clear();
    for (auto* group : {&_slide, &_panel, &_figure, &_phrase, &_skip, &_next})
        group->Hide(0);
    Set(_startsLevel, false);
}

void CasesDialogsAnimationMenu::ShowFirstSlide(const CasesPhraseData& caption)
{
    BlockScreen();
    Set(_phraseTerm, TermOf(caption));
    _slide.Show(FirstSlideDuration);
    _skip.Show(FirstSlideDuration);
    // The three fades take equally long, so one callback is enough to unblock the page.
    _next.Show(FirstSlideDuration, 0, [this] { UnblockScreen(); });
}

void CasesDialogsAnimationMenu::ShowNextPhrase(Line line)
{
    BlockScreen();
    if (_slide.IsShown()) {
        _next.Hide(FirstSlideDuration);
        // The line is copied into the callback, which runs after this call has returned.
        _slide.Hide(FirstSlideDuration, 0, [this, line] { ShowFirstPhrase(line); });
    } else if (_panel.IsShown()) {
        _scope.Run(ShowPhrase(std::move(line)));
    } else {
        // Without a first slide, nothing has shown the Skip control yet.
        _skip.Show(AnimationDuration);
        ShowFirstPhrase(line);
    }
}

void CasesDialogsAnimationMenu::ShowFirstPhrase(const Line& line)
{
    Speak(line);
    _panel.Show(AnimationDuration);
    _next.Show(AnimationDuration);
}

Routine CasesDialogsAnimationMenu::ShowPhrase(Line line)
{
    // A narrated phrase has no figure to send off, and a speaker who only changes pose stays on.
    const bool sendsOff =
        !IsNarrated(_spoken) && (line.Phrase.position != _spoken.position || line.Phrase.actor != _spoken.actor);
    const bool turnsToPlay = line.IsLast && !line.IsAfterLevel;

    _phrase.Hide(AnimationDuration);
    if (line.IsLast)
        _skip.Hide(AnimationDuration);
    if (turnsToPlay)
        _next.Hide(AnimationDuration);
    if (sendsOff) {
        _figure.Hide(AnimationDuration);
        co_await Seconds(AnimationDuration);
    }
    // Switched between the fades, when any departing figure is already gone.
    Set(_narrated, IsNarrated(line.Phrase));
    co_await Seconds(AnimationDuration);

    Speak(line);
    if (turnsToPlay)
        _next.Show(AnimationDuration);
}

void CasesDialogsAnimationMenu::Speak(const Line& line)
{
    _spoken = line.Phrase;
    _phraseTerm = TermOf(_spoken);
    _narrated = IsNarrated(_spoken);
    _onLeft = _spoken.position == "left";
    _actorTerm = _narrated ? QString() : QString::fromStdString("cases/actors/" + _spoken.actor);
    _figureArt = FigureArt(_spoken);
    _startsLevel = line.IsLast && !line.IsAfterLevel;
    Q_EMIT changed();

    // A speaker who stayed on only gets new art, without another fade.
    if (!_narrated && !_figure.IsShown())
        _figure.Show(AnimationDuration);
    _phrase.Show(AnimationDuration, 0, [this] { UnblockScreen(); });
}

}
