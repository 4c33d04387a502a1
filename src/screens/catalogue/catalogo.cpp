// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/catalogue/catalogo.h"

#include "core/numbers/parole.h"
#include "core/titoli.h"
#include "ui/schermi.h"

#include <algorithm>
#include <array>

namespace {

// Every place and size is in twips from the top left of the screen's design area.

using V = VoceMenu;
// The plainest of the four menu lists, with nothing between Azzera and the closing Stampa,
// Informazioni, Esci that all four lists share. It is used by the three units screens and by every
// addition and subtraction screen. None of those frames sets `cornice.massimo`, and none of their
// lists offers Massimo.
const std::vector<VoceMenu> kSemplice = {V::Azzera, V::Stampa, V::Informazioni, V::Esci};
// Massimo is inserted after Azzera. It is used by the six words and digits reading screens of
// levels 99, 999 and 9999. Each of them sets `cornice.massimo` with a caption and a base, so the
// entry always has a caption where this list is used. In every entry the base is one tenth of the
// level plus one: (99+1)/10 = 10, (999+1)/10 = 100, (9999+1)/10 = 1000.
const std::vector<VoceMenu> kMassimo = {V::Azzera, V::Massimo, V::Stampa, V::Informazioni, V::Esci};
// Numeri comes before Massimo. Only the bead screens of levels 99 and 999 use this list. Both pair
// it with a RigaCostruisci whose `numeri` is not Nessuno: SenzaSpunta at 99 and ConSpunta at 999.
// A change to this list touches those two screens and no other.
const std::vector<VoceMenu> kNumeriMassimo = {V::Azzera, V::Numeri, V::Massimo, V::Stampa, V::Informazioni, V::Esci};
// It holds the same six entries as kNumeriMassimo, with Massimo and Numeri swapped. Only the
// level-9999 bead screen uses it, together with the kScegli caption, so a change here touches that
// screen alone.
const std::vector<VoceMenu> kMassimoNumeri = {V::Azzera, V::Massimo, V::Numeri, V::Stampa, V::Informazioni, V::Esci};

// This is the caption of the maximum entry on the level-99 screens (base 10) and the level-999
// screens (base 100). Like the other captions in the table, it is kept as a narrow C string.
const char* const kNumeroMassimo = "Numero massimo";
// All three level-9999 screens use this caption instead, with base 1000, whichever of kMassimo or
// kMassimoNumeri their menu is.
const char* const kScegli = "Scegli il numero massimo";

// These are short names for the two face kinds used in `facce.tipo`. Buttons are used on the units
// screens, on the level-99 bead and reading screens and on the tens subtractions. Images are used
// on the tens additions and on every screen of levels 999 and 9999.
constexpr TipoFigure kBottoni = TipoFigure::Bottoni;
constexpr TipoFigure kImmagini = TipoFigure::Immagini;

using P = Posto;
// These are short names for the rod-button bindings that BottoneAsta reads. Np appears only on the
// units rod of kLettura1, the one reading abacus whose rod carries a `bottone` at all; kLettura2,
// kLettura3 and kLettura4 set none.
constexpr Legame Np = Legame::Nessuno;
// With this binding, a left press adds a bead and any other mouse button takes one away. Every rod
// of the bead-building screens and of the additions uses it, so on those screens the mouse alone
// can both add and undo a bead.
constexpr Legame Pr = Legame::Pressione;
// With this binding, a click adds a bead. Every rod of the three subtraction screens uses it, and
// each of those screens lists one `meno` button per rod for taking beads away. With the focus on a
// rod button, "-", Down, Backspace and Delete still take a bead away, whatever the binding.
constexpr Legame Cl = Legame::Clic;

// The abacus of the reading screens, shared by the digits and the words screen of each level. On
// the units screens the rod is slanted, over a name plate.
const GeometriaAbaco kLettura1 = {
    .aste = {
        {.posto = P::U,
         .linea = {.x = 2205, .y1 = 105, .y2 = 3960, .xBasso = 2220},
         .perla0 = {1995, 3570},
         .bottone = {.didascalia = "u", .twips = {1695, 4080, 975, 735}, .punti = 24, .legame = Np}},
    }};
// These are the tens and units rods of the level-99 words and digits screens. Each `perla0` sits
// left of its line and above the line's lower end. On the tens rod it is 2685−2415 = 270 twips
// left and 4755−4410 = 345 above. On the units rod it is only 225 left and 390 above, the same
// offsets every units rod of kLettura3 and kLettura4 keeps.
const GeometriaAbaco kLettura2 = {
    .aste = {
        {.posto = P::Da, .linea = {.x = 2685, .y1 = 315, .y2 = 4755}, .perla0 = {2415, 4410}},
        {.posto = P::U, .linea = {.x = 4425, .y1 = 315, .y2 = 4755}, .perla0 = {4200, 4365}},
    }};
// These are the hundreds, tens and units rods of the level-999 words and digits screens. Each line
// runs from y 210 to 4650, which is 4440 twips. Every rod in this table has that same length
// except the slanted units rod of kLettura1, which runs from 105 to 3960, or 3855 twips. The lines
// are 1680 then 1740 twips apart.
const GeometriaAbaco kLettura3 = {
    .aste = {
        {.posto = P::H, .linea = {.x = 2055, .y1 = 210, .y2 = 4650}, .perla0 = {1785, 4305}},
        {.posto = P::Da, .linea = {.x = 3735, .y1 = 210, .y2 = 4650}, .perla0 = {3465, 4305}},
        {.posto = P::U, .linea = {.x = 5475, .y1 = 210, .y2 = 4650}, .perla0 = {5250, 4260}},
    }};
// These are the four rods of the level-9999 words and digits screens. Their `puntoMigliaia` box,
// read as left, top, width and height like the other twips boxes, spans x 1800 to 2055. That
// places it between the K line at 1005 and the H line at 2895. The bead screen F9999a keeps the
// same x and width, but its box starts at y 5400.
const GeometriaAbaco kLettura4 = {
    .aste =
        {
            {.posto = P::K, .linea = {.x = 1005, .y1 = 315, .y2 = 4755}, .perla0 = {735, 4410}},
            {.posto = P::H, .linea = {.x = 2895, .y1 = 315, .y2 = 4755}, .perla0 = {2625, 4410}},
            {.posto = P::Da, .linea = {.x = 4575, .y1 = 315, .y2 = 4755}, .perla0 = {4305, 4410}},
            {.posto = P::U, .linea = {.x = 6315, .y1 = 315, .y2 = 4755}, .perla0 = {6090, 4365}},
        },
    .puntoMigliaia = {1800, 3885, 255, 1095},
};
// The tens rods of the tens additions and subtractions, the same with and without exchange.
const GeometriaAsta kDecineAddizione = {
    .posto = P::Da,
    .linea = {.x = 1950, .y1 = 1260, .y2 = 5700},
    .perla0 = {1680, 5355},
    .bottone = {.didascalia = "+ da", .twips = {1470, 5760, 975, 735}, .punti = 18, .legame = Pr}};
const GeometriaAsta kDecineSottrazione = {
    .posto = P::Da,
    .linea = {.x = 1950, .y1 = 1365, .y2 = 5805},
    .perla0 = {1680, 5460},
    .bottone = {.didascalia = "+ da", .twips = {945, 5880, 975, 735}, .punti = 20.25, .legame = Cl}};

using Invio = CasellaRisposta::Invio;
// kCentro aligns the instructions of the two units reading screens, and kSinistra those of every
// reading screen at a higher level. Both pin the text to the top of its box, so a short
// instruction leaves the space below it empty.
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kSinistra = Qt::AlignLeft | Qt::AlignTop;

// The tens subtractions share their instruction box, their two minus buttons and their first texts.
const char* const kInserisciDecine = "inserisci il numero %1 premendo i bottoni +da  e +u";
// This is the shared `testi.risultato` of both tens subtractions. There, kInserisciDecine above
// serves as both `prima` and `dopoRicomincia`. Like each screen's `togli` text, it carries a %1
// marker that the `risultato` text has no need of.
const char* const kScriviRisultato = "scrivi il risultato";
// This is the instruction box of both tens subtractions. It spans x 6195 to 9300, inside their
// 9510-twip-wide area. The tens additions instead define their own Label5 boxes inline, with
// MsSansSerif(12), at y 2640 or 2400.
const Istruzione kIstruzioneDecine = {
    .nome = "Label5", .twips = {6195, 2730, 3105, 1905}, .carattere = Arial(11.25), .bianca = false};
// Each `posto` ties a minus button to the rod it empties. With the plus buttons of these screens,
// each rod gets a pair: "+ da" spans x 945 to 1920 and "- da" spans 1995 to 2970. On the screen
// without exchange, "+ u" spans 4200 to 5175 and "- u" spans 5355 to 6330. Both rod lines (1950
// and 5265) fall in the gaps between their pair.
const std::vector<Meno> kMenoDecine = {
    {.nome = "Command1", .didascalia = "- da", .posto = Posto::Da, .twips = {1995, 5880, 975, 735}},
    {.nome = "Command2", .didascalia = "- u", .posto = Posto::U, .twips = {5355, 5880, 975, 735}},
};

// The screens in the menu's order. The tens additions and subtractions lead the child step by
// step, with the step chime; the hundreds ones follow the abacus alone.
const std::array<Schermata, 18> kCatalogo = {{
    {
        .nome = "Form4",
        .id = "palline-u",
        .menu = {.nome = "Command14", .didascalia = "inserisci le palline ", .posto = {120, 915}},
        .titolo = nullptr,
        .cornice = {
                .area = {10695, 7365},
                .livello = 9,
                .esatti = {.titolo = {7320, 1560}, .numero = {8160, 1440}},
                .errati = {.titolo = {7320, 2280}, .numero = {8160, 2160}},
                .facce = {.tipo = kBottoni, .posto = {7875, 510}},
                .avanti = {.twips = {7200, 4920, 1935, 975}},
                .menu = kSemplice,
                .colori = TabellaColori::Unita,
                .apri = {.registro = true, .avanti = true, .contatori = true, .abaco = true, .titoloPalline = true,
                         .nuovo = true},
                .attiva = {},
            },
        .abaco = {.aste = {
                {.posto = P::U, .linea = {.x = 3285, .y1 = 720, .y2 = 5160}, .perla0 = {3060, 4770},
                 .bottone = {.didascalia = "u", .twips = {2760, 5280, 975, 735}, .punti = 24, .legame = Pr}},
            }},
        .esercizio = RigaCostruisci{
                .numero = {360, 120, 6135, 615},
                .carattereNumero = MsSansSerif(18),
                .conferma = {7200, 3840, 1905, 990},
                .ricomincia = {7245, 2760, 1905, 990},
                .daZero = true,
                .numeri = MenuNumeri::Nessuno,
            },
    },
    {
        .nome = "Form5",
        .id = "lettere-u",
        .menu = {.nome = "Command15", .didascalia = "scrivi il numero in lettere", .posto = {120, 1545}},
        .titolo = &kTitoloLettere,
        .cornice = {
                .area = {10695, 7365},
                .livello = 9,
                .esatti = {.titolo = {7440, 1200}, .numero = {8280, 1080}},
                .errati = {.titolo = {7440, 1920}, .numero = {8280, 1800}},
                .facce = {.tipo = kBottoni, .posto = {7755, 270}},
                .avanti = {.twips = {6000, 3840, 1935, 975}},
                .menu = kSemplice,
                .colori = TabellaColori::Unita,
                .apri = {},
                .attiva = {.registro = true, .avanti = true, .contatori = true, .abaco = true, .nuovo = true},
            },
        .abaco = kLettura1,
        .esercizio = RigaScrivi{
                .scrittura = Scrittura::Parole,
                .daUnoANove = true,
                .casella = {.nome = "Text1", .twips = {3150, 2640, 5895, 855}, .carattere = Arial(26.25)},
                .istruzione = {.nome = "Label3",
                               .testo = "Scrivi il numero in lettere ",
                               .twips = {3150, 2325, 2985, 270},
                               .carattere = Arial(12),
                               .allineamento = kCentro},
                .invio = Invio::Rilascio,
                .filtro = Maiuscola,
                .fuocoDopoNuovo = true,
            },
    },
    {
        .nome = "Form6",
        .id = "cifre-u",
        .menu = {.nome = "Command16", .didascalia = "scrivi il numero in cifre", .posto = {120, 2175}},
        .titolo = &kTitoloCifre,
        .cornice = {
                .area = {10695, 7365},
                .livello = 9,
                .esatti = {.titolo = {7440, 1200}, .numero = {8280, 1080}},
                .errati = {.titolo = {7440, 1920}, .numero = {8280, 1800}},
                .facce = {.tipo = kBottoni, .posto = {7755, 270}},
                .avanti = {.twips = {7200, 3600, 1935, 975}},
                .menu = kSemplice,
                .colori = TabellaColori::Unita,
                .apri = {},
                .attiva = {.registro = true, .avanti = true, .contatori = true, .abaco = true, .nuovo = true},
            },
        .abaco = kLettura1,
        .esercizio = RigaScrivi{
                .scrittura = Scrittura::Cifre,
                .daUnoANove = true,
                .casella = {.nome = "Text1", .twips = {4440, 2760, 1815, 1335}, .carattere = Arial(48)},
                .istruzione = {.nome = "Label3",
                               .testo = "Scrivi il numero in cifre",
                               .twips = {3600, 4320, 2985, 270},
                               .carattere = Arial(12),
                               .allineamento = kCentro},
                .invio = Invio::Rilascio,
                .fuocoDopoNuovo = true,
            },
    },
    {
        .nome = "Form99a",
        .id = "palline-dau",
        .menu = {.nome = "Command6", .didascalia = "inserisci le palline ", .posto = {105, 3255}},
        .titolo = &kTitoloPalline,
        .cornice = {
                .area = {11430, 8640},
                .livello = 99,
                .esatti = {.titolo = {6795, 1050}, .numero = {7635, 945}},
                .errati = {.titolo = {6840, 1680}, .numero = {7635, 1575}},
                .facce = {.tipo = kBottoni, .posto = {7110, 105}},
                .avanti = {.twips = {6600, 6000, 1905, 975}},
                .menu = kNumeriMassimo,
                .massimo = {.voce = kNumeroMassimo, .base = 10},
                .colori = TabellaColori::Decine,
                .apri = {.registro = true, .avanti = true, .contatori = true, .parole = true, .abaco = true, .massimo = 99,
                         .nuovo = true},
                .attiva = {},
            },
        .abaco = {.aste = {
                {.posto = P::Da, .linea = {.x = 2565, .y1 = 1575, .y2 = 6015}, .perla0 = {2295, 5670},
                 .bottone = {.didascalia = "da", .twips = {2100, 6195, 975, 735}, .punti = 24, .legame = Pr}},
                {.posto = P::U, .linea = {.x = 4305, .y1 = 1680, .y2 = 6120}, .perla0 = {4080, 5730},
                 .bottone = {.didascalia = "u", .twips = {3780, 6195, 975, 735}, .punti = 24, .legame = Pr}},
            }},
        .esercizio = RigaCostruisci{
                .numero = {240, 240, 6135, 615},
                .carattereNumero = MsSansSerif(18),
                .conferma = {6600, 4200, 1905, 975},
                .ricomincia = {6600, 3000, 1905, 990},
                .suggerimento = {240, 7080, 6015, 255},
                .numeri = MenuNumeri::SenzaSpunta,
            },
    },
    {
        .nome = "Form99b1",
        .id = "lettere-dau",
        .menu = {.nome = "Command5", .didascalia = "scrivi il numero in lettere", .posto = {120, 3885}},
        .titolo = &kTitoloLettere,
        .cornice = {
                .area = {9510, 6525},
                .livello = 99,
                .esatti = {.titolo = {6930, 1260}, .numero = {7770, 1155}},
                .errati = {.titolo = {6960, 1890}, .numero = {7770, 1785}},
                .facce = {.tipo = kBottoni, .posto = {7245, 315}},
                .avanti = {.twips = {6480, 5040, 1905, 1095}},
                .menu = kMassimo,
                .massimo = {.voce = kNumeroMassimo, .base = 10},
                .colori = TabellaColori::Decine,
                .apri = {.contatori = true, .abaco = true, .massimo = 99},
                .attiva = {.registro = true, .avanti = true, .nuovo = true},
            },
        .abaco = kLettura2,
        .esercizio = RigaScrivi{
                .scrittura = Scrittura::Parole,
                .casella = {.nome = "TestoNumero", .twips = {1890, 5040, 3525, 1095}, .carattere = Arial(18)},
                .istruzione = {.nome = "Label3",
                               .testo = "scrivi il numero in lettere",
                               .twips = {120, 5160, 1455, 855},
                               .carattere = Arial(12),
                               .allineamento = kSinistra},
                .invio = Invio::Rilascio,
                .filtro = Maiuscola,
                .fuocoDopoNuovo = true,
            },
    },
    {
        .nome = "Form99b",
        .id = "cifre-dau",
        .menu = {.nome = "Command35", .didascalia = "scrivi il numero in cifre", .posto = {105, 4515}},
        .titolo = &kTitoloCifre,
        .cornice = {
                .area = {9510, 6525},
                .livello = 99,
                .esatti = {.titolo = {6930, 1260}, .numero = {7770, 1155}},
                .errati = {.titolo = {6960, 1890}, .numero = {7770, 1785}},
                .facce = {.tipo = kBottoni, .posto = {7245, 315}},
                .avanti = {.twips = {6120, 5040, 1905, 1095}},
                .menu = kMassimo,
                .massimo = {.voce = kNumeroMassimo, .base = 10},
                .colori = TabellaColori::Decine,
                .apri = {.contatori = true, .abaco = true, .massimo = 99},
                .attiva = {.registro = true, .avanti = true, .nuovo = true},
            },
        .abaco = kLettura2,
        .esercizio = RigaScrivi{
                .scrittura = Scrittura::Cifre,
                .casella = {.nome = "TestoNumero", .twips = {1890, 5040, 3525, 1095}, .carattere = Arial(18)},
                .istruzione = {.nome = "Label3",
                               .testo = "scrivi il numero in cifre",
                               .twips = {360, 5160, 1335, 855},
                               .carattere = Arial(12),
                               .allineamento = kSinistra},
                .invio = Invio::Pressione,
            },
    },
    {
        .nome = "Form99c1",
        .id = "addizioni-dau",
        .menu = {.nome = "Command8", .didascalia = "addizioni  senza cambio", .posto = {105, 5145}},
        .titolo = &kTitoloAddizioni,
        .cornice = {
                .area = {9600, 7275},
                .livello = 99,
                .esatti = {.titolo = {7035, 1410}, .numero = {7875, 1290}},
                .errati = {.titolo = {7125, 2145}, .numero = {7965, 2025}},
                .facce = {.tipo = kImmagini, .posto = {7560, 240}},
                .avanti = {.twips = {6600, 5520, 1935, 975}, .abilitato = true},
                .menu = kSemplice,
                .colori = TabellaColori::Comuni,
                .apri = {.registro = true, .avanti = true, .contatori = true, .abaco = true, .massimo = 99, .nuovo = true},
                .attiva = {},
            },
        .abaco = {.aste = {
                kDecineAddizione,
                {.posto = P::U, .linea = {.x = 5265, .y1 = 1260, .y2 = 5700}, .perla0 = {5040, 5310},
                 .bottone = {.didascalia = "+ u", .twips = {4800, 5760, 975, 735}, .punti = 18, .legame = Pr}},
            }},
        .esercizio = RigaAddizione{
                .aritmetica =
                    {
                        .estrazione = Estrazione::SenzaCambio,
                        .fasi = true,
                        .risposta = {.twips = {3600, 120, 1455, 855}},
                        .istruzione = {.nome = "Label5", .twips = {6300, 2640, 2640, 1275}, .carattere = MsSansSerif(12)},
                        .conti = {.u = {5760, 6000, 375, 495}, .da = {2400, 6000, 375, 495}},
                        .ricomincia = {6600, 4080, 1905, 975},
                    },
                .suggerimento = {360, 6600, 6015, 255},
            },
    },
    {
        .nome = "Form99c",
        .id = "addizioni-cambio-dau",
        .menu = {.nome = "Command20", .didascalia = "addizioni  con il cambio", .posto = {3345, 255}},
        .titolo = &kTitoloAddizioni,
        .cornice = {
                .area = {9600, 7275},
                .livello = 99,
                .esatti = {.titolo = {7035, 1410}, .numero = {7875, 1290}},
                .errati = {.titolo = {7080, 1920}, .numero = {7965, 1800}},
                .facce = {.tipo = kImmagini, .posto = {7200, 360}},
                .avanti = {.twips = {6720, 5520, 1935, 975}, .abilitato = true},
                .menu = kSemplice,
                .colori = TabellaColori::Comuni,
                .apri = {.registro = true, .avanti = true, .contatori = true, .abaco = true, .massimo = 99, .nuovo = true},
                .attiva = {},
            },
        .abaco = {.aste = {
                kDecineAddizione,
                {.posto = P::U, .linea = {.x = 5475, .y1 = 1260, .y2 = 5700}, .perla0 = {5250, 5310},
                 .seconda = {.x = 5055, .perla9Alto = 1470, .perleSinistra = 4830},
                 .bottone = {.didascalia = "+ u", .twips = {4800, 5760, 975, 735}, .punti = 18, .legame = Pr}},
            }},
        .esercizio = RigaAddizione{
                .aritmetica =
                    {
                        .estrazione = Estrazione::Decine,
                        .fasi = true,
                        .risposta = {.twips = {3600, 120, 1455, 855}},
                        .istruzione = {.nome = "Label5", .twips = {6300, 2400, 2640, 1275}, .carattere = MsSansSerif(12)},
                        .conti = {.u = {5760, 6000, 375, 495}, .da = {2400, 6000, 375, 495}},
                        .cambi = {.uDa = {2835, 3150, 1485, 960}},
                        .ricomincia = {6720, 4080, 1905, 1095},
                    },
                .suggerimento = {480, 6600, 6015, 255},
            },
    },
    {
        .nome = "Form99d1",
        .id = "sottrazioni-dau",
        .menu = {.nome = "Command9", .didascalia = "sottrazioni  senza cambio", .posto = {3345, 885}},
        .titolo = &kTitoloSottrazioni,
        .cornice = {
                .area = {9510, 7785},
                .livello = 99,
                .esatti = {.titolo = {6825, 1200}, .numero = {7665, 1080}},
                .errati = {.titolo = {6810, 1695}, .numero = {7650, 1575}},
                .facce = {.tipo = kBottoni, .posto = {7620, 210}},
                .avanti = {.twips = {6840, 5760, 1905, 855}},
                .menu = kSemplice,
                .colori = TabellaColori::Decine,
                .apri = {.registro = true, .avanti = true, .contatori = true, .abaco = true, .nuovo = true},
                .attiva = {},
            },
        .abaco = {.aste = {
                kDecineSottrazione,
                {.posto = P::U, .linea = {.x = 5265, .y1 = 1365, .y2 = 5805}, .perla0 = {5040, 5415},
                 .bottone = {.didascalia = "+ u", .twips = {4200, 5880, 975, 735}, .punti = 20.25, .legame = Cl}},
            }},
        .esercizio = RigaSottrazione{
                .aritmetica =
                    {
                        .estrazione = Estrazione::SenzaCambio,
                        .fasi = true,
                        .risposta = {.twips = {3120, 120, 1455, 855}},
                        .istruzione = kIstruzioneDecine,
                        .conti = {.u = {5565, 5250, 375, 495}, .da = {2400, 5145, 375, 495}},
                        .ricomincia = {6840, 4800, 1905, 855},
                    },
                .meno = kMenoDecine,
                .carattereMeno = Arial(20.25),
                .testi =
                    {
                        .prima = kInserisciDecine,
                        .dopoRicomincia = kInserisciDecine,
                        .togli = "togli il numero %1 con i bottoni  -da  e -u. ",
                        .risultato = kScriviRisultato,
                    },
            },
    },
    {
        .nome = "Form99d",
        .id = "sottrazioni-cambio-dau",
        .menu = {.nome = "Command25", .didascalia = "sottrazioni   con il cambio", .posto = {3345, 1515}},
        .titolo = &kTitoloSottrazioni,
        .cornice = {
                .area = {9510, 7785},
                .livello = 99,
                .esatti = {.titolo = {6825, 1200}, .numero = {7665, 1080}},
                .errati = {.titolo = {6810, 1695}, .numero = {7650, 1575}},
                .facce = {.tipo = kBottoni, .posto = {7620, 210}},
                .avanti = {.twips = {6720, 5880, 1905, 735}},
                .menu = kSemplice,
                .colori = TabellaColori::Decine,
                .apri = {.registro = true, .avanti = true, .contatori = true, .abaco = true, .nuovo = true},
                .attiva = {},
            },
        .abaco = {.aste = {
                kDecineSottrazione,
                {.posto = P::U, .linea = {.x = 5475, .y1 = 1365, .y2 = 5805}, .perla0 = {5250, 5415},
                 .seconda = {.x = 5055, .perla9Alto = 1680, .perleSinistra = 4830},
                 .bottone = {.didascalia = "+ u", .twips = {4200, 5880, 975, 735}, .punti = 20.25, .legame = Cl}},
            }},
        .esercizio = RigaSottrazione{
                .aritmetica =
                    {
                        .estrazione = Estrazione::Decine,
                        .fasi = true,
                        .risposta = {.twips = {3120, 120, 1455, 855}},
                        .istruzione = kIstruzioneDecine,
                        .conti = {.u = {5880, 5250, 375, 495}, .da = {2400, 5145, 375, 495}},
                        .cambi = {.uDa = {2730, 3045, 1485, 960}},
                        .ricomincia = {6720, 4800, 1905, 855},
                    },
                .meno = kMenoDecine,
                .carattereMeno = Arial(20.25),
                .testi =
                    {
                        .prima = kInserisciDecine,
                        .dopoRicomincia = kInserisciDecine,
                        .togli = "togli il numero %1 con i bottoni  -da  e -u. Esegui il cambio se necessario",
                        .risultato = kScriviRisultato,
                    },
            },
    },
    {
        .nome = "Form999a",
        .id = "palline-hdau",
        .menu = {.nome = "Command2", .didascalia = "inserisci le palline ", .posto = {3255, 2655}},
        .titolo = &kTitoloPalline,
        .cornice = {
                .area = {10815, 9435},
                .livello = 999,
                .esatti = {.titolo = {7320, 2100}, .numero = {8160, 1995}},
                .errati = {.titolo = {7320, 2640}, .numero = {8160, 2520}},
                .contatoriPropri = true,
                .facce = {.tipo = kImmagini, .posto = {7560, 720}},
                .avanti = {.twips = {7080, 5640, 1905, 975}},
                .menu = kNumeriMassimo,
                .massimo = {.voce = kNumeroMassimo, .base = 100},
                .colori = TabellaColori::Comuni,
                .apri = {.contatori = true, .parole = true, .abaco = true},
                .attiva = {.registro = true, .avanti = true, .massimo = 999, .nuovo = true},
            },
        .abaco = {.aste = {
                {.posto = P::H, .linea = {.x = 1425, .y1 = 1260, .y2 = 5700}, .perla0 = {1155, 5355},
                 .bottone = {.didascalia = "h", .twips = {960, 5760, 975, 735}, .punti = 24, .legame = Pr}},
                {.posto = P::Da, .linea = {.x = 3105, .y1 = 1260, .y2 = 5700}, .perla0 = {2835, 5355},
                 .bottone = {.didascalia = "da", .twips = {2625, 5760, 975, 735}, .punti = 24, .legame = Pr}},
                {.posto = P::U, .linea = {.x = 4845, .y1 = 1260, .y2 = 5700}, .perla0 = {4620, 5310},
                 .bottone = {.didascalia = "u", .twips = {4320, 5760, 975, 735}, .punti = 24, .legame = Pr}},
            }},
        .esercizio = RigaCostruisci{
                .numero = {210, 210, 6870, 615},
                .carattereNumero = Arial(14.25),
                .conferma = {7080, 4440, 1905, 975},
                .ricomincia = {7080, 3240, 1905, 975},
                .suggerimento = {360, 6600, 6015, 255},
                .numeri = MenuNumeri::ConSpunta,
            },
    },
    {
        .nome = "Form999b1",
        .id = "lettere-hdau",
        .menu = {.nome = "Command3", .didascalia = "scrivi il numero in lettere", .posto = {3255, 3285}},
        .titolo = &kTitoloLettere,
        .cornice = {
                .area = {9510, 6495},
                .livello = 999,
                .esatti = {.titolo = {6615, 1650}, .numero = {7455, 1545}},
                .errati = {.titolo = {6600, 2280}, .numero = {7455, 2175}},
                .facce = {.tipo = kImmagini, .posto = {6840, 480}},
                .avanti = {.twips = {6600, 3840, 1665, 855}},
                .menu = kMassimo,
                .massimo = {.voce = kNumeroMassimo, .base = 100},
                .colori = TabellaColori::Comuni,
                .apri = {.contatori = true, .abaco = true, .massimo = 999},
                .attiva = {.registro = true, .avanti = true, .nuovo = true},
            },
        .abaco = kLettura3,
        .esercizio = RigaScrivi{
                .scrittura = Scrittura::Parole,
                .casella = {.nome = "TestoNumero", .twips = {240, 5040, 6990, 675}, .carattere = Arial(14.25)},
                .istruzione = {.nome = "Label3",
                               .testo = "scrivi il numero in lettere",
                               .twips = {1680, 5760, 4170, 375},
                               .carattere = Arial(12),
                               .allineamento = kSinistra},
                .invio = Invio::Rilascio,
                .filtro = Maiuscola,
                .fuocoDopoNuovo = true,
            },
    },
    {
        .nome = "Form999b",
        .id = "cifre-hdau",
        .menu = {.nome = "Command10", .didascalia = "scrivi il numero in cifre", .posto = {3255, 3915}},
        .titolo = &kTitoloCifre,
        .cornice = {
                .area = {9510, 6495},
                .livello = 999,
                .esatti = {.titolo = {6615, 1650}, .numero = {7455, 1545}},
                .errati = {.titolo = {6600, 2280}, .numero = {7455, 2160}},
                .facce = {.tipo = kImmagini, .posto = {6960, 360}},
                .avanti = {.twips = {6240, 4920, 1905, 1095}},
                .menu = kMassimo,
                .massimo = {.voce = kNumeroMassimo, .base = 100},
                .colori = TabellaColori::Comuni,
                .apri = {.contatori = true, .abaco = true, .massimo = 999},
                .attiva = {.registro = true, .avanti = true, .nuovo = true},
            },
        .abaco = kLettura3,
        .esercizio = RigaScrivi{
                .scrittura = Scrittura::Cifre,
                .casella = {.nome = "TestoNumero", .twips = {2520, 5040, 2055, 1095}, .carattere = Arial(24)},
                .istruzione = {.nome = "Label3",
                               .testo = "scrivi il numero in cifre",
                               .twips = {240, 5145, 2175, 855},
                               .carattere = Arial(12),
                               .allineamento = kSinistra},
                .invio = Invio::Pressione,
                .fuocoDopoNuovo = true,
            },
    },
    {
        .nome = "Form999c",
        .id = "addizioni-cambio-hdau",
        .menu = {.nome = "Command4", .didascalia = "addizioni  con il cambio", .posto = {3255, 4545}},
        .titolo = &kTitoloAddizioni,
        .cornice = {
                .area = {10515, 8490},
                .livello = 999,
                .esatti = {.titolo = {7440, 1260}, .numero = {8400, 1155}},
                .errati = {.titolo = {7455, 1890}, .numero = {8400, 1785}},
                .facce = {.tipo = kImmagini, .posto = {8040, 240}},
                .avanti = {.twips = {7200, 5400, 1935, 975}, .abilitato = true},
                .menu = kSemplice,
                .colori = TabellaColori::Comuni,
                .apri = {.registro = true, .avanti = true, .contatori = true, .abaco = true, .massimo = 999, .nuovo = true},
                .attiva = {},
            },
        .abaco = {.aste = {
                {.posto = P::H, .linea = {.x = 1215, .y1 = 1155, .y2 = 5595}, .perla0 = {945, 5250},
                 .bottone = {.didascalia = "h", .twips = {480, 5655, 975, 840}, .punti = 24, .legame = Pr}},
                {.posto = P::Da, .linea = {.x = 3735, .y1 = 1155, .y2 = 5595}, .perla0 = {3465, 5250},
                 .seconda = {.x = 3210, .perla9Alto = 1470, .perleSinistra = 2940},
                 .bottone = {.didascalia = "da", .twips = {3000, 5760, 975, 735}, .punti = 24, .legame = Pr}},
                {.posto = P::U, .linea = {.x = 6315, .y1 = 1125, .y2 = 5565}, .perla0 = {6090, 5175},
                 .seconda = {.x = 5895, .perla9Alto = 1365, .perleSinistra = 5670},
                 .bottone = {.didascalia = "u", .twips = {5640, 5655, 975, 840}, .punti = 24, .legame = Pr}},
            }},
        .esercizio = RigaAddizione{
                .aritmetica =
                    {
                        .estrazione = Estrazione::Centinaia,
                        .bipCambio = true,
                        .risposta = {.twips = {3600, 120, 1455, 735}},
                        .conti = {.u = {6600, 6000, 375, 495}, .da = {3960, 6000, 375, 495}, .h = {1440, 6000, 375, 495}},
                        .cambi = {.uDa = {4305, 2940, 1170, 960}, .daH = {1680, 2940, 1170, 960}},
                        .ricomincia = {7200, 3960, 1905, 1095},
                    },
                .suggerimento = {600, 6600, 6015, 255},
            },
    },
    {
        .nome = "Form999d",
        .id = "sottrazioni-cambio-hdau",
        .menu = {.nome = "Command7", .didascalia = "sottrazioni   con il cambio", .posto = {3255, 5175}},
        .titolo = &kTitoloSottrazioni,
        .cornice = {
                .area = {10515, 8205},
                .livello = 999,
                .esatti = {.titolo = {7560, 2880}, .numero = {8400, 2775}},
                .errati = {.titolo = {7560, 3510}, .numero = {8400, 3405}},
                .facce = {.tipo = kImmagini, .posto = {7920, 1680}},
                .avanti = {.twips = {7560, 5760, 1935, 975}, .abilitato = true},
                .menu = kSemplice,
                .colori = TabellaColori::Comuni,
                .apri = {.registro = true, .avanti = true, .contatori = true, .abaco = true, .nuovo = true},
                .attiva = {},
            },
        .abaco = {.aste = {
                {.posto = P::H, .linea = {.x = 1215, .y1 = 1395, .y2 = 5835}, .perla0 = {945, 5490},
                 .bottone = {.didascalia = "+ h", .twips = {420, 5985, 765, 630}, .punti = 15.75, .legame = Cl}},
                {.posto = P::Da, .linea = {.x = 3735, .y1 = 1395, .y2 = 5835}, .perla0 = {3465, 5490},
                 .seconda = {.x = 3210, .perla9Alto = 1710, .perleSinistra = 2940},
                 .bottone = {.didascalia = "+ da", .twips = {2625, 5985, 765, 630}, .punti = 15.75, .legame = Cl}},
                {.posto = P::U, .linea = {.x = 6315, .y1 = 1365, .y2 = 5805}, .perla0 = {6090, 5415},
                 .seconda = {.x = 5895, .perla9Alto = 1605, .perleSinistra = 5670},
                 .bottone = {.didascalia = "+ u", .twips = {5250, 5985, 765, 630}, .punti = 15.75, .legame = Cl}},
            }},
        .esercizio = RigaSottrazione{
                .aritmetica =
                    {
                        .estrazione = Estrazione::Centinaia,
                        .bipCambio = true,
                        .risposta = {.twips = {3240, 120, 1455, 855}, .centrata = true},
                        .istruzione = {.nome = "Label6", .twips = {4800, 120, 4575, 1065}, .carattere = Arial(12)},
                        .conti = {.u = {6615, 5250, 375, 495}, .da = {4095, 5250, 375, 495}, .h = {1470, 5250, 375, 495}},
                        .cambi = {.uDa = {4095, 2835, 1170, 960}, .daH = {1680, 2835, 1170, 960}},
                        .ricomincia = {7560, 4560, 1905, 990},
                    },
                .meno =
                    {
                        {.nome = "Command1", .didascalia = "- h", .posto = Posto::H, .twips = {1260, 5985, 765, 630}},
                        {.nome = "Command2", .didascalia = "- da", .posto = Posto::Da, .twips = {3465, 5985, 765, 630}},
                        {.nome = "Command3", .didascalia = "- u", .posto = Posto::U, .twips = {6195, 5985, 765, 630}},
                    },
                .carattereMeno = Arial(15.75),
                .testi =
                    {
                        .prima = " Inserisci il primo numero premendo sui bottoni +h  +da  +u",
                        .dopoRicomincia = " Inserisci il primo numero premendo sui bottoni di centinaia, decine ed unità.",
                        .togli = " Togli le palline da eliminare cliccando sui bottoni -h  -da  -u."
                                 "     Esegui se necessario il cambio.",
                        .risultato = "Inserisci il risultato",
                    },
            },
    },
    {
        .nome = "F9999a",
        .id = "palline-khdau",
        .menu = {.nome = "Command13", .didascalia = "inserisci le palline ", .posto = {6405, 735}},
        .titolo = &kTitoloPalline,
        .cornice = {
                .area = {9975, 9150},
                .livello = 9999,
                .esatti = {.titolo = {7560, 1365}, .numero = {8400, 1260}},
                .errati = {.titolo = {7560, 1890}, .numero = {8400, 1785}},
                .facce = {.tipo = kImmagini, .posto = {7920, 240}},
                .avanti = {.twips = {7320, 5520, 1905, 975}},
                .menu = kMassimoNumeri,
                .massimo = {.voce = kScegli, .base = 1000},
                .colori = TabellaColori::Comuni,
                .apri = {.contatori = true, .parole = true, .abaco = true, .massimo = 9999},
                .attiva = {.registro = true, .avanti = true, .nuovo = true},
            },
        .abaco = {
                .aste = {
                    {.posto = P::K, .linea = {.x = 1005, .y1 = 1260, .y2 = 5700}, .perla0 = {735, 5355},
                     .bottone = {.didascalia = "k", .twips = {480, 5760, 975, 735}, .punti = 24, .legame = Pr}},
                    {.posto = P::H, .linea = {.x = 2895, .y1 = 1260, .y2 = 5700}, .perla0 = {2625, 5355},
                     .bottone = {.didascalia = "h", .twips = {2400, 5760, 975, 735}, .punti = 24, .legame = Pr}},
                    {.posto = P::Da, .linea = {.x = 4575, .y1 = 1260, .y2 = 5700}, .perla0 = {4305, 5355},
                     .bottone = {.didascalia = "da", .twips = {4080, 5760, 975, 735}, .punti = 24, .legame = Pr}},
                    {.posto = P::U, .linea = {.x = 6315, .y1 = 1260, .y2 = 5700}, .perla0 = {6090, 5310},
                     .bottone = {.didascalia = "u", .twips = {5760, 5760, 975, 735}, .punti = 24, .legame = Pr}},
                },
                .puntoMigliaia = {1800, 5400, 255, 1095},
            },
        .esercizio = RigaCostruisci{
                .numero = {120, 240, 6975, 615},
                .carattereNumero = Arial(12),
                .conferma = {7320, 4200, 1905, 975},
                .ricomincia = {7350, 2880, 1905, 975},
                .suggerimento = {360, 6720, 6015, 255},
                .numeri = MenuNumeri::ConSpunta,
                .cifreRaggruppate = true,
            },
    },
    {
        .nome = "F9999c",
        .id = "lettere-khdau",
        .menu = {.nome = "Command12", .didascalia = "scrivi il numero in parola", .posto = {6405, 1365}},
        .titolo = &kTitoloLettere,
        .cornice = {
                .area = {10815, 8685},
                .livello = 9999,
                .esatti = {.titolo = {7140, 1260}, .numero = {7980, 1155}},
                .errati = {.titolo = {7140, 1785}, .numero = {8040, 1680}},
                .facce = {.tipo = kImmagini, .posto = {7440, 120}},
                .avanti = {.twips = {6840, 4800, 1905, 975}},
                .menu = kMassimo,
                .massimo = {.voce = kScegli, .base = 1000},
                .colori = TabellaColori::Comuni,
                .apri = {.contatori = true, .abaco = true},
                .attiva = {.registro = true, .avanti = true, .massimo = 9999, .nuovo = true},
            },
        .abaco = kLettura4,
        .esercizio = RigaScrivi{
                .scrittura = Scrittura::Parole,
                .casella = {.nome = "Text1", .twips = {315, 5040, 6240, 525}, .carattere = Arial(11.25)},
                .istruzione = {.nome = "Label4",
                               .testo = "Scrivi il numero in lettere",
                               .twips = {1890, 5670, 3480, 435},
                               .carattere = Arial(11.25),
                               .allineamento = kSinistra},
                .invio = Invio::Rilascio,
                .filtro = Maiuscola,
            },
    },
    {
        .nome = "F9999b",
        .id = "cifre-khdau",
        .menu = {.nome = "Command11", .didascalia = "scrivi il numero in cifre", .posto = {6405, 1995}},
        .titolo = &kTitoloCifre,
        .cornice = {
                .area = {10815, 8685},
                .livello = 9999,
                .esatti = {.titolo = {7140, 1260}, .numero = {7980, 1155}},
                .errati = {.titolo = {7140, 1785}, .numero = {8040, 1680}},
                .facce = {.tipo = kImmagini, .posto = {7680, 240}},
                .avanti = {.twips = {5640, 5160, 1905, 975}},
                .menu = kMassimo,
                .massimo = {.voce = kScegli, .base = 1000},
                .colori = TabellaColori::Comuni,
                .apri = {.contatori = true, .abaco = true},
                .attiva = {.registro = true, .avanti = true, .massimo = 9999, .nuovo = true},
            },
        .abaco = kLettura4,
        .esercizio = RigaScrivi{
                .scrittura = Scrittura::Cifre,
                .casella = {.nome = "TestoNumero", .twips = {2520, 5040, 2055, 1095}, .carattere = Arial(18)},
                .istruzione = {.nome = "Label4",
                               .testo = "Scrivi il numero in cifre",
                               .twips = {2160, 6240, 2820, 375},
                               .carattere = Arial(11.25),
                               .allineamento = kSinistra},
                .invio = Invio::Rilascio,
                .filtro = PuntoInSpazio,
                .letto = Letto::SoloCifre,
            },
    },
}};

// The factory of each kind.
struct Fabbrica {
    // This is the screen's set-up, as Schermata::impianto() returned it for this one call of
    // CreaSchermata. It is held by value, so it lives as long as the temporary factory does, and
    // every overload hands the same value to its constructor.
    const Impianto impianto;
    // This is the context shared by every screen that the catalogue builds. It is a reference, so
    // the caller's Contesto must stay alive for as long as screens may be built from it.
    Contesto& contesto;
    // There is one overload per kind of exercise row, and std::visit calls the one that matches
    // the alternative the `esercizio` variant holds. A RigaCostruisci builds a Costruisci, a
    // RigaScrivi builds a Scrivi, and so on. A kind added to the variant without an overload here
    // makes the visit fail to compile.
    SchermoEsercizio* operator()(const RigaCostruisci& riga) const { return new Costruisci(impianto, riga, contesto); }
    SchermoEsercizio* operator()(const RigaScrivi& riga) const { return new Scrivi(impianto, riga, contesto); }
    SchermoEsercizio* operator()(const RigaAddizione& riga) const { return new Addizione(impianto, riga, contesto); }
    // Each overload returns a fresh object from new, and the factory keeps no pointer to it. What
    // becomes of the object is up to whoever called CreaSchermata.
    SchermoEsercizio* operator()(const RigaSottrazione& riga) const {
        return new Sottrazione(impianto, riga, contesto);
    }
};

}  // namespace

// The span covers the whole array, in menu order, for the life of the program, since kCatalogo has
// static storage. The array size of 18 must equal the number of entries. Too many entries fail to
// compile, and too few would leave default-built rows at the end, which Catalogo, SchermataConId
// and AggiungiEsercizi would all walk.
std::span<const Schermata> Catalogo() { return kCatalogo; }

// This is a linear search over the 18 entries that returns the first whose `id` matches. The 18
// ids in the table are all distinct, so at most one entry can match. For example, "cifre-hdau"
// yields the Form999b entry. An id not in the table, or an empty one, yields nullptr, so callers
// must check the result.
const Schermata* SchermataConId(QStringView id) {
    // The comparison views the entry's C string as Latin-1 without building a QString. It is exact
    // and case-sensitive, so "Cifre-hdau" finds nothing.
    const auto s = std::find_if(kCatalogo.begin(), kCatalogo.end(),
                                [id](const Schermata& s) { return id == QLatin1StringView(s.id); });
    // The pointer returned points into the static array, so it stays valid for the life of the
    // program.
    return s == kCatalogo.end() ? nullptr : &*s;
}

// This returns the caption of the first menu group whose `livello` equals the screen's frame
// level, decoded as UTF-8. The levels in this catalogue are 9, 99, 999 and 9999. For example,
// every level-999 screen gets the caption of the group with livello 999.
QString DidascaliaGruppo(const Schermata& schermata) {
    for (const GruppoMenu& g : kGruppiMenu)
        if (g.livello == schermata.cornice.livello) return QString::fromUtf8(g.didascalia);
    // When no group has the screen's level, the result is an empty QString rather than an error.
    return {};
}

// This builds the screen of one catalogue entry by visiting its exercise row. Each call builds a
// new screen and computes the set-up afresh.
SchermoEsercizio* CreaSchermata(const Schermata& schermata, Contesto& contesto) {
    // A new Fabbrica is built for each call, carrying this entry's set-up and the caller's context
    // into whichever overload the row selects.
    return std::visit(Fabbrica{schermata.impianto(), contesto}, schermata.esercizio);
}

// This registers every catalogue screen with Schermi under its `nome`. The registration holds a
// lambda, so building a screen waits until Schermi calls that lambda, and each call builds a new
// one through CreaSchermata.
void AggiungiEsercizi(Schermi& schermi, Contesto& contesto) {
    // Screens are registered in menu order. The lambda captures the entry by reference into the
    // static array, which outlives it, and captures `contesto` by reference, so the caller's
    // Contesto must outlive every call Schermi makes to these lambdas. The `nome` values in the
    // table are all distinct, so each registration gets a name of its own.
    for (const Schermata& s : kCatalogo)
        schermi.aggiungi(QString::fromLatin1(s.nome), [&s, &contesto] { return CreaSchermata(s, contesto); });
}
