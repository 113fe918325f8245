#!/usr/bin/env python3
"""Writes the shipped cases' JSON forms from the stories in stories/.

A story names its persons, places and keywords by short keys and says who tells what to whom; this script
numbers everything, fills the (1 To 2, 1 To personCount) dialogue grid of every keyword and writes the JSON
that `casewright --from-json` builds into a case file. Python 3, standard library only.

    python3 make_cases.py          write every <case>.json beside this script
    python3 make_cases.py --check  exit 1 if a committed JSON differs from what the stories give
"""
import importlib.util
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
STORIES = os.path.join(HERE, "stories")
SIDES = ("d", "p")  # side 1 defense, side 2 prosecution


class Talk:
    """One person telling one side about one keyword (or the text of an examination, a net page, a report)."""

    def __init__(self, *lines, log="", fx=(0, 0, 0), kw=(), places=(), persons=(), net=()):
        if len(lines) > 6:
            raise ValueError("at most six lines: %r" % (lines,))
        self.lines = list(lines) + [""] * (6 - len(lines))
        self.log, self.fx = log, fx
        self.kw, self.places, self.persons, self.net = kw, places, persons, net


def empty_dialogue():
    return {"lines": [""] * 6, "newKeywords": "", "newPlaces": "", "newPersons": "", "newNetKeywords": "",
            "logNote": "", "sensitiveEffect": 0, "exactEffect": 0, "protectiveEffect": 0}


def dyn(lo, items):
    return {"bounds": [[lo, lo + len(items) - 1]], "items": items} if items else None


def build(story):
    persons = story.PERSONS   # [(key, name, portrait code, daysAfterStart, place key)]
    places = story.PLACES     # [(key, name, picture, [(x1, y1, x2, y2, keyword key)])], office and court first
    keywords = story.KEYWORDS # [(key, name with marker, kind)], the police report first
    person_no = {p[0]: i + 1 for i, p in enumerate(persons)}
    place_no = {p[0]: i for i, p in enumerate(places)}
    keyword_no = {k[0]: i for i, k in enumerate(keywords)}
    if len(person_no) != len(persons) or len(place_no) != len(places) or len(keyword_no) != len(keywords):
        raise ValueError("a key is used twice")

    def numbers(keys, table, what):
        for k in keys:
            if k not in table:
                raise KeyError("%s: unknown %s %r" % (story.__name__, what, k))
        return ",".join(str(table[k]) for k in keys)

    def record(talk):
        d = empty_dialogue()
        d["lines"] = talk.lines
        d["newKeywords"] = numbers(talk.kw, keyword_no, "keyword")
        d["newPlaces"] = numbers(talk.places, place_no, "place")
        d["newPersons"] = numbers(talk.persons, person_no, "person")
        d["newNetKeywords"] = numbers(talk.net, keyword_no, "keyword")
        d["logNote"] = talk.log
        d["sensitiveEffect"], d["exactEffect"], d["protectiveEffect"] = talk.fx
        return d

    grid = {}
    # story.TALKS: [(keyword key, person key, sides "dp" / "d" / "p", Talk)]; texts of examinations, net pages
    # and the police report are kept with person 1.
    for kw, who, sides, talk in story.TALKS:
        if kw not in keyword_no:
            raise KeyError("%s: unknown keyword %r" % (story.__name__, kw))
        kind = keywords[keyword_no[kw]][2]
        if (kind == 1) != (who is not None):
            raise ValueError("%s: %s is of kind %d; only dialog keywords are told by a person" % (story.__name__, kw, kind))
        p = person_no[who] if who else 1
        for s in sides:
            key = (keyword_no[kw], SIDES.index(s) + 1, p)
            if key in grid:
                raise ValueError("%s: %s told twice to side %s by %s" % (story.__name__, kw, s, who))
            grid[key] = record(talk)

    c = story.CASE
    out = {
        "planetName": c["planet"], "planetPicture": c["planetPicture"],
        "deloonyPercent": c["percents"][0], "bedoraPercent": c["percents"][1], "zanattiPercent": c["percents"][2],
        "planetDescription": c["planetDescription"], "caseName": c["name"], "casePicture": c["picture"],
        "levelIntroduction": c["levelIntroduction"], "defenseIntroduction": c["defenseIntroduction"],
        "prosecutionIntroduction": c["prosecutionIntroduction"],
        "textColor": c["color"][0] | c["color"][1] << 8 | c["color"][2] << 16, "songNumber": c["song"],
        "judgeName": c["judge"], "judgePicture": c["judgePicture"], "prosecutionParty": c["prosecution"],
        "defenseParty": c["defense"], "charge": c["charge"], "startDate": c["startDate"],
        "trialStartDay": c["trialStartDay"], "paragraphCount": len(story.LAW), "lawParagraphs": dyn(1, story.LAW),
        "personCount": len(persons), "placeLast": len(places) - 1, "keywordLast": len(keywords) - 1,
        "persons": dyn(1, [{"name": name + code,
                            "daysAfterStart": day, "placeIndex": place_no[at]} for _, name, code, day, at in persons]),
        "places": dyn(0, [{"name": name, "picture": pic, "hotspotCount": len(spots),
                           "hotspots": dyn(1, [{"x1": x1, "x2": x2, "y1": y1, "y2": y2, "reserved": 0,
                                                "monologueKeyword": keyword_no[k]} for x1, y1, x2, y2, k in spots])}
                          for _, name, pic, spots in places]),
        "keywords": dyn(0, [{"name": name, "kind": kind, "dialogues": {
            "bounds": [[1, 2], [1, len(persons)]],
            "items": [[grid.get((k, s, p), empty_dialogue()) for p in range(1, len(persons) + 1)] for s in (1, 2)]}}
            for k, (_, name, kind) in enumerate(keywords)]),
    }
    cp1250(out)
    return out


def cp1250(value):
    """Every text must be writable in the game's code page."""
    if isinstance(value, str):
        value.encode("cp1250")
    elif isinstance(value, dict):
        for v in value.values():
            cp1250(v)
    elif isinstance(value, list):
        for v in value:
            cp1250(v)


def stories():
    for name in sorted(os.listdir(STORIES)):
        if name.endswith(".py") and not name.startswith("_"):
            spec = importlib.util.spec_from_file_location(name[:-3], os.path.join(STORIES, name))
            module = importlib.util.module_from_spec(spec)
            sys.modules[name[:-3]] = module
            spec.loader.exec_module(module)
            yield name[:-3], module


def text(case):
    return json.dumps(case, ensure_ascii=False, indent=1) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    sys.path.insert(0, HERE)
    stale = []
    for name, story in stories():
        path = os.path.join(HERE, name + ".json")
        want = text(build(story))
        if check:
            have = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if have != want:
                stale.append(path)
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(want)
    if stale:
        print("out of date, run make_cases.py: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
