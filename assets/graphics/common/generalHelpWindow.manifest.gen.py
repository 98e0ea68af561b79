"""The general help: an index of six round buttons ("helpButton1" to "helpButton6", frame 1) and six
pages (frames 2 to 7), each a card with a picture and a few short lines for the child and the parent who
reads along. Pages 4 and 5 (frames 5 and 6) hold their text in the text field "txtbox"; it fits the page,
so no scroll bar is needed."""

import json

import tikolo_icons as I
from tikolo_buttons import button_symbols, round_button
from tikolo_cards import caption, card, lines, veiled_day_scene
from tikolo_style import PALETTE, doc

symbols = {}
symbols["scene"] = {"svgText": veiled_day_scene(0.3)}
CARD_W, CARD_H = 640, 440
LEFT, TOP = 80, 30


def clock_icon(hole):
    w = "#FFFFFF"
    return (f'<circle r="21" fill="none" stroke="{w}" stroke-width="6"/>'
            f'<path d="M0 -12 V0 L9 6" fill="none" stroke="{w}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')


def hand_icon(hole):
    w = "#FFFFFF"
    return (f'<circle r="21" fill="none" stroke="{w}" stroke-width="5"/>'
            f'<path d="M0 0 L14 -10" stroke="{w}" stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="14" cy="-10" r="6" fill="{w}"/>')


def star_icon(hole):
    return I.star(22, "#FFFFFF")


# page: (title, colour, icon, lines); pages 4 and 5 put their lines in the text field.
PAGES = [
    ("Cum începi", "orange", I.games, [
        "În meniu sunt nouă jocuri, fiecare cu",
        "poza lui. Apasă pe o poză și jocul începe.",
        "Zobo îți spune mereu ce ai de făcut:",
        "ascultă-l până la capăt."]),
    ("Butoanele de jos", "indigo", I.home, [
        "Casa te duce înapoi la meniu.",
        "Săgeata te întoarce la pagina dinainte.",
        "Bifa verde verifică ora pe care ai pus-o.",
        "Difuzorul face muzica mai încet sau mai tare."]),
    ("Ceasul", "red", clock_icon, [
        "Acul scurt și roșu arată ora.",
        "Acul lung și albastru arată minutele.",
        "Când acul lung ajunge sus, la 12,",
        "ora este fixă."]),
    ("Mută acele", "blue", hand_icon, None),
    ("Punctele", "green", star_icon, None),
    ("Pentru părinți", "purple", I.about, [
        "Jocul vorbește în limba română și nu cere",
        "să știi să citești. Sunetul se reglează",
        "din difuzorul din colț. Ieșirea din joc",
        "are butonul roșu cu ușă, în meniu."]),
]
FIELD_TEXT = {
    4: ("Apasă pe bulina albă de la capătul acului lung și trage-o de jur împrejur. "
        "Acul scurt merge și el, încet, spre ora următoare.\n"
        "Un tur întreg al acului lung înseamnă o oră."),
    5: ("Fiecare răspuns bun din test îți aduce 10 puncte. "
        "Ziua, punctele tale se văd ca raze de soare în meniu; noaptea, ca stele.\n"
        "Punctele nu se pierd niciodată."),
}

index_kids = []
for n, (title, colour, icon, _) in enumerate(PAGES, 1):
    symbols.update(button_symbols(f"HelpIndex{n}", icon, PALETTE[colour], radius=44))
    symbols[f"indexCaption{n}"] = caption(title, 24, 260, stroke=False)
    col, row = (n - 1) % 3, (n - 1) // 3
    x, y = 210 + col * 190, 190 + row * 150
    index_kids.append({"symbol": f"HelpIndex{n}", "name": f"helpButton{n}", "frames": 1, "x": x, "y": y})
    index_kids.append({"symbol": f"indexCaption{n}", "frames": 1, "x": x, "y": y + 66})
    symbols[f"pageCard{n}"] = {"svgText": card(CARD_W, CARD_H, PALETTE[colour], title, icon)}
    symbols[f"pagePicture{n}"] = {"svgText": round_button(icon, PALETTE[colour], "out", 54), "pivot": "center"}
    if PAGES[n - 1][3]:
        symbols[f"pageText{n}"] = lines(PAGES[n - 1][3], 22, 540)

symbols["indexCard"] = {"svgText": card(CARD_W, CARD_H, PALETTE["blue"], "Ajutor", I.help_)}
for n, content in FIELD_TEXT.items():
    symbols[f"txtbox{n}"] = {"text": {"width": 450, "height": 270, "fontSize": 22, "color": PALETTE["ink"],
                                      "align": "left", "multiline": True, "text": content}}

kids = [{"symbol": "scene"},
        {"symbol": "indexCard", "frames": 1, "x": LEFT, "y": TOP}] + index_kids
for n in range(1, len(PAGES) + 1):
    f = n + 1
    kids.append({"symbol": f"pageCard{n}", "frames": f, "x": LEFT, "y": TOP})
    kids.append({"symbol": f"pagePicture{n}", "frames": f, "x": LEFT + 90, "y": TOP + 170})
    if n in FIELD_TEXT:
        kids.append({"symbol": f"txtbox{n}", "name": "txtbox", "frames": f, "x": LEFT + 170, "y": TOP + 110})
    else:
        kids.append({"symbol": f"pageText{n}", "frames": f, "x": LEFT + 170, "y": TOP + 110})

scripts = {str(f): "stop" for f in range(1, len(PAGES) + 2)}
symbols["main"] = {"frames": len(PAGES) + 1, "children": kids, "scripts": scripts}
print(json.dumps({"width": 800, "height": 600, "root": "main", "symbols": symbols}, indent=1, sort_keys=True))
