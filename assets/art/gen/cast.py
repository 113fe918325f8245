"""Who is in the pictures: the six lawyers, the six judges and the generic case persons."""

# Lawyer N = race x 2 - female - 1.
LAWYERS = {
    1: dict(race="d", female=False, role="lawyer", hair="tousle", haircol="brown", cloth="#5a4326", tie="#3e7a2e", beard="stubble"),
    2: dict(race="d", female=True, role="lawyer", hair="bun", haircol="auburn", cloth="#2c5e52"),
    3: dict(race="b", female=False, role="lawyer", hair="slick", haircol="gold", cloth="#d8c9a4", tie="#9a6a16", beard="goatee"),
    4: dict(race="b", female=True, role="lawyer", hair="updo", haircol="platinum", cloth="#6e1e3e"),
    5: dict(race="z", female=False, role="lawyer", hair="spike", haircol="ink", cloth="#1f1b30", tie="#1d8a96"),
    6: dict(race="z", female=True, role="lawyer", hair="bob", haircol="plum", cloth="#2b2040", eyecol="#b6fff4"),
}

# Judge pictures follow the judges' voices: 1 dm, 2 df, 3 bm, 4 bf, 5 bm, 6 zf.
JUDGES = {
    1: dict(race="d", female=False, role="judge", hair="receding", haircol="grey", beard="full", beardcol="white", cloth="#1c1420", age=1),
    2: dict(race="d", female=True, role="judge", hair="curls", haircol="white", cloth="#24162a", age=1),
    3: dict(race="b", female=False, role="judge", hair="slick", haircol="silver", beard="goatee", beardcol="white", cloth="#2a1430", age=1),
    4: dict(race="b", female=True, role="judge", hair="updo", haircol="gold", cloth="#1a1830"),
    5: dict(race="b", female=False, role="judge", hair="bald", gear="judgecap", cloth="#3a0e1a", age=1, beard="stubble", beardcol="grey"),
    6: dict(race="z", female=True, role="judge", hair="longstraight", haircol="silver", cloth="#14101e", age=1, eyecol="#ffc46a"),
}

PERSONS = {
    "dm1": dict(race="d", female=False, role="farmer", hair="crop", haircol="straw", gear="strawhat", cloth="#a8442a", beard="stubble"),
    "dm2": dict(race="d", female=False, role="miner", hair="crop", haircol="chestnut", gear="helmet", cloth="#d0661e", beard="full"),
    "dm3": dict(race="d", female=False, role="forester", hair="tousle", haircol="moss", gear="cap", cloth="#4a6a2a"),
    "df1": dict(race="d", female=True, role="farmer", hair="braids", haircol="straw", cloth="#b4563a"),
    "df2": dict(race="d", female=True, role="miner", hair="curls", haircol="auburn", gear="helmet", cloth="#c8701e"),
    "df3": dict(race="d", female=True, role="forester", hair="bun", haircol="moss", cloth="#3e6a3a"),
    "bm1": dict(race="b", female=False, role="trader", hair="slick", haircol="chestnut", beard="goatee", cloth="#1d6a72"),
    "bm2": dict(race="b", female=False, role="capitalist", hair="receding", haircol="silver", cloth="#3a1a4a", age=1),
    "bm3": dict(race="b", female=False, role="trader", hair="crop", haircol="gold", gear="circlet", cloth="#8a2a2a"),
    "bf1": dict(race="b", female=True, role="trader", hair="longwave", haircol="gold", cloth="#1e5a6a"),
    "bf2": dict(race="b", female=True, role="capitalist", hair="updo", haircol="chestnut", cloth="#4a1a5a"),
    "bf3": dict(race="b", female=True, role="trader", hair="longwave", haircol="auburn", gear="circlet", cloth="#c07a1a"),
    "zm1": dict(race="z", female=False, role="pilot", hair="spike", haircol="teal", gear="goggles", cloth="#5a3a22"),
    "zm2": dict(race="z", female=False, role="smuggler", hair="hood", scar=True, cloth="#26202e", beard="stubble", beardcol="ink"),
    "zm3": dict(race="z", female=False, role="worker", hair="mohawk", haircol="plum", cloth="#3a4a5a", eyecol="#ffb84a"),
    "zf1": dict(race="z", female=True, role="pilot", hair="bob", haircol="ink", gear="goggles", cloth="#6a4226"),
    "zf2": dict(race="z", female=True, role="smuggler", hair="longstraight", haircol="plum", cloth="#1e1a26", scarf="#1d6a72"),
    "zf3": dict(race="z", female=True, role="worker", hair="longstraight", haircol="teal", gear="visor", cloth="#4a3a6a"),
    # Persons of the shipped cases who should not share a face with another case's person.
    "dm4": dict(race="d", female=False, role="pilot", hair="receding", haircol="grey", beard="full", beardcol="grey", cloth="#2a3a5a", age=1),
    "zm4": dict(race="z", female=False, role="worker", hair="crop", haircol="ink", gear="goggles", cloth="#5a4a3a", beard="stubble", beardcol="ink"),
    "bf4": dict(race="b", female=True, role="capitalist", hair="bob", haircol="platinum", cloth="#2a2a4a"),
    "bf5": dict(race="b", female=True, role="trader", hair="curls", haircol="chestnut", cloth="#8a2a4a"),
    "zm5": dict(race="z", female=False, role="pilot", hair="longstraight", haircol="silver", cloth="#1e2a3a", beard="goatee", beardcol="silver"),
    # The Hollowmere Flood.
    "df7": dict(race="d", female=True, role="forester", hair="bun", haircol="grey", cloth="#2e4a5a", age=1),
    "dm7": dict(race="d", female=False, role="forester", hair="tousle", haircol="straw", gear="cap", cloth="#5a6a3a"),
    "bm7": dict(race="b", female=False, role="capitalist", hair="slick", haircol="platinum", beard="goatee", beardcol="platinum", cloth="#1e3a2a"),
    "df8": dict(race="d", female=True, role="farmer", hair="braids", haircol="grey", gear="strawhat", cloth="#7a4a2a", age=1),
    "dm8": dict(race="d", female=False, role="worker", hair="crop", haircol="chestnut", beard="full", cloth="#1e2a4a"),
    "zm8": dict(race="z", female=False, role="miner", hair="bald", beard="full", beardcol="grey", scar=True, cloth="#4a2a1a", age=1),
    "zf7": dict(race="z", female=True, role="smuggler", hair="bob", haircol="teal", gear="goggles", cloth="#1a3a4a"),
    "bf7": dict(race="b", female=True, role="capitalist", hair="updo", haircol="white", gear="circlet", cloth="#1e4a2a", age=1),
    "zm7": dict(race="z", female=False, role="pilot", hair="longstraight", haircol="ink", beard="stubble", beardcol="ink", cloth="#3a2a1a"),
}

# Persons of The Star Pearls of Wender (Kelmarra). Each carries its own seed, so that its face does not depend on
# where the block stands in this file.
PERSONS.update({
    "dmk": dict(race="d", female=False, role="worker", hair="receding", haircol="grey", beard="stubble", beardcol="grey", cloth="#2a3a4a", seed=401),
    "bfk": dict(race="b", female=True, role="capitalist", hair="updo", haircol="silver", cloth="#1a3a4a", gear="circlet", seed=402),
    "dfk": dict(race="d", female=True, role="farmer", hair="braids", haircol="brown", cloth="#3a5a6a", seed=403),
    "bmk": dict(race="b", female=False, role="trader", hair="crop", haircol="chestnut", beard="goatee", cloth="#4a3a2a", gear="goggles", seed=404),
    "dmj": dict(race="d", female=False, role="farmer", hair="bald", beard="full", beardcol="white", cloth="#5a4a3a", gear="cap", age=1, seed=405),
    "zfk": dict(race="z", female=True, role="smuggler", hair="bob", haircol="teal", cloth="#2a1a2e", scarf="#a02a4a", seed=406),
    "zmk": dict(race="z", female=False, role="worker", hair="spike", haircol="plum", cloth="#3a2a3a", beard="stubble", beardcol="ink", seed=407),
    "bfj": dict(race="b", female=True, role="trader", hair="bun", haircol="chestnut", cloth="#e8e8f0", seed=408),
    "zmj": dict(race="z", female=False, role="worker", hair="crop", haircol="ink", cloth="#1a2a4a", gear="visor", eyecol="#ffd46a", seed=409),
})
