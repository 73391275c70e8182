#pragma once

#include "stats/details_text.h"
#include "stats/figure.h"
#include "stats/module_details.h"

// A figure that not every machine has (a sensor, a GPU): the chosen
// candidate's value each tick, and every candidate on its card. `Texts`
// says how a value shows (`shown`), what the card says when none is chosen
// (`none()`) and the candidates' unit (`UNIT`).
template <class Reader, class Texts>
class CandidateFigure final : public TickAndCardFigure<Reader> {
public:
    explicit CandidateFigure(FigureParts& parts)
        : TickAndCardFigure<Reader>(parts)
    {
    }

    ModuleFigures read() override { return sourced_figures(this->tick().read(), &Texts::shown); }

    void read_details(ModuleDetails& details) override
    {
        this->card().read_candidates(candidates);
        list_candidates(candidates, Texts::none(), Texts::UNIT, details);
    }

private:
    Candidates candidates;
};
