// TLoupeActions: the loupe's switches in the "&Mais" menu.
#pragma once

#include <QObject>

class TWindowServices;

// "Lupa sempre visível" (the loupe without SHIFT) and "Lupa 8×" (8 loupe
// pixels per picture pixel instead of 4), both checkable.
class TLoupeActions : public QObject {
    Q_OBJECT
public:
    explicit TLoupeActions(TWindowServices& window);
};
