// What the next click on the picture means.
#pragma once

#include <cstdint>

enum TClickCondition : std::uint8_t {
    ckcNone,
    ckcEixoX1,
    ckcEixoX2,
    ckcEixoY2,
    ckcEscalaX,
    ckcEscalaX2,
    ckcEscalaX22,
    ckcEscalaY,
    ckcEscalaY2,
    ckcPontos,
    ckcApagar,
    ckcPtsClr,
};
