"""The Meridian Raid: piracy over a Zanatti frontier world.

The Bedora freighter Golden Meridian reports a raid in orbit: forty crates of skycrystal taken by a fighter with
the wing stripes of the Nyrath Guard. The Guard pilot who was out that night is charged. But the crates may never
have left the ground, the captain is drowning in debt, and a fence at the night market has skycrystal to sell.
"""
from make_cases import Talk as T

CASE = dict(
    planet="Nyrath",
    planetPicture="planet3",
    percents=(15, 25, 60),
    planetDescription="A violet frontier world where the Zanatti clans keep their fleets. Deloony miners dig "
                      "skycrystal from its mountains, Bedora freighters carry it away, and the Nyrath Guard keeps "
                      "the peace in orbit - most nights.",
    name="The Meridian Raid",
    picture="case3",
    levelIntroduction="A full case. A Bedora freighter was raided in orbit over Nyrath and a pilot of the Nyrath "
                      "Guard is charged with piracy. Nine persons, four places, and a trial on the fourth day.",
    defenseIntroduction="Vela Korr has flown for the Nyrath Guard for nine years. On the night the freighter "
                        "Golden Meridian says it was raided, her fighter was out of Hangar Nine, and the captain "
                        "swears he saw Guard stripes. Vela says she was answering a distress call. Prove it.",
    prosecutionIntroduction="Forty crates of skycrystal were taken from the Golden Meridian in orbit by a fighter "
                            "wearing the stripes of the Nyrath Guard. Only one Guard fighter was out that night: "
                            "Vela Korr's. Show the jury that a Guard pilot turned pirate.",
    color=(220, 200, 255),
    song=5,
    judge="Judge Sable Orrin",
    judgePicture=6,
    prosecution="The Orbital Authority of Nyrath",
    defense="Vela Korr",
    charge="piracy against the freighter Golden Meridian",
    startDate="2.2.2414",
    trialStartDay=4,
)

LAW = [
    "Orbital Code of Nyrath, section 7 (Piracy): Whoever boards a ship in orbit by force and takes its cargo is "
    "punished with twenty years of exile from every port of the planet.",
    "Orbital Code of Nyrath, section 19 (Distress): A pilot who hears a distress call must answer it, whatever "
    "her orders. Leaving a patrol route to answer a call is no offence.",
    "Insurance Act of the Trading Houses, section 3 (Fraud): Whoever reports a loss that did not happen, to be "
    "paid for it, is punished as a thief of the sum claimed.",
]

PERSONS = [
    ("vela", "Vela Korr", "zf1", 0, "office"),             # the accused Guard pilot, suspended
    ("aurel", "Captain Aurel Kasso", "bm1", 0, "hangar"),  # master of the Golden Meridian, docked in Hangar Nine
    ("doro", "Doro Vask", "zm4", 0, "hangar"),             # the hangar's mechanic
    ("brann", "Brann Holt", "dm2", 1, "mine"),             # the mine's foreman, back from the deep shaft on day 1
    ("ketta", "Ketta Moss", "df3", 1, "mine"),             # a crystal sorter at the mine
    ("sarko", "Sarko Dun", "zm2", 2, "market"),            # a fence, at his stall from day 2
    ("lissa", "Lissa Quay", "bf5", 1, "cantina"),          # a Bedora reporter who drinks at The Broken Orbit
    ("rhal", "Commander Oren Rhal", "dm4", 1, "office"),   # Vela's commander; a Deloony who rose in a Zanatti guard
    ("mirel", "Mirel Sann", "bf4", 2, "office"),           # the insurer's agent, on the planet from day 2
]

PLACES = [
    ("office", "Office", "", []),
    ("court", "Court", "court", []),
    ("hangar", "Hangar Nine", "hangar", [
        (290, 250, 360, 460, "transponder"),  # the fighter on the landing ring
        (560, 430, 620, 490, "paint"),        # the crates by the right wall
        (465, 250, 535, 470, "platform"),     # the work platform
    ]),
    ("mine", "Skycrystal Mine", "mine", [
        (40, 478, 162, 578, "cart"),          # the ore cart with its load
        (262, 250, 398, 520, "tunnel"),       # the tunnel mouth and its rails
        (538, 245, 600, 332, "vein%"),        # the glowing crystals on the right
    ]),
    ("market", "Night Market", "market", [
        (342, 342, 478, 468, "stall"),        # the third stall, under the gold awning
        (445, 65, 515, 115, "traffic"),       # the saucer over the roofs
    ]),
    ("cantina", "The Broken Orbit", "cantina", [
        (0, 345, 651, 470, "ledger"),         # the bar counter
        (170, 100, 480, 160, "sign"),         # the neon sign
    ]),
]

KEYWORDS = [
    ("report", "Police report#", 4),
    ("meridian", "Golden Meridian$", 1),
    ("crystal", "Skycrystal$", 1),
    ("stripes", "Wing stripes", 1),
    ("statement", "Captain's statement", 4),
    ("outflight", "Fighter out of the hangar", 4),
    ("orders", "Patrol orders", 1),
    ("transponder", "Transponder record", 3),
    ("paint", "Fresh paint", 3),
    ("platform", "Work platform%", 3),
    ("cart", "Ore cart", 3),
    ("tunnel", "Tunnel rails", 3),
    ("vein%", "Crystal vein%", 3),
    ("manifest", "Shipping manifest", 1),
    ("shortpay", "Short pay", 1),
    ("prices", "Night market prices", 2),
    ("guard", "Nyrath Guard#", 2),
    ("sarko", "Sarko Dun", 1),
    ("fence", "Crystal fence", 1),
    ("policy", "Meridian insurance", 2),
    ("debts", "Kasso's debts", 1),
    ("stripepaint", "Stripe paint", 1),
    ("doro", "Doro Vask", 1),
    ("crates", "Missing crates", 1),
    ("hold", "Opened hold", 4),
    ("code", "Captain's code", 1),
    ("rumours", "Cantina rumours", 1),
    ("lissa", "Lissa Quay", 1),
    ("sign", "Neon sign%", 3),
    ("ledger", "Ledger under the bar", 3),
    ("raider", "Raider ship", 1),
    ("record", "Vela's record", 1),
    ("traffic", "Sky traffic%", 3),
    ("stall", "Crystal stall", 3),
    ("timeline", "Night of the raid", 1),
    ("payroll", "Mine payroll", 2),
    ("distress", "Distress call", 1),
    ("claim", "Insurance claim", 1),
]

TALKS = [
    ("report", None, "dp", T(
        "POLICE REPORT, NYRATH ORBITAL AUTHORITY. On 2.2. at 23:40 the freighter Golden Meridian, Captain Aurel "
        "Kasso, reported a raid in low orbit: a single fighter with the wing stripes of the Nyrath Guard forced "
        "the hold open and took forty crates of skycrystal. The hangar records show one Guard fighter out at that "
        "hour, flown by Vela Korr. She was charged and suspended.",
        log="The Golden Meridian reports 40 crates taken by a fighter with Guard stripes. Vela Korr's fighter was out.",
        kw=("stripes", "statement", "outflight", "timeline", "record"), places=("hangar",),
        persons=("vela", "aurel"))),

    # Police data.
    ("statement", None, "p", T(
        "POLICE DATA, statement of Captain Kasso: 'Violet stripes on both wings, the Guard's. She came out of the "
        "planet's shadow, locked our drive and boarded. Twenty minutes, and forty crates were gone.'",
        "The captain saw the Guard's violet stripes on the raider's wings.",
        log="Kasso swears the raider wore the Guard's stripes.", fx=(4, 4, 3))),
    ("statement", None, "d", T(
        "POLICE DATA, statement of Captain Kasso, made at 23:40, from his bridge, alone: he saw stripes 'in the "
        "planet's shadow'. Nobody else aboard saw the raider.",
        "Only the captain saw the raider, and only in the planet's shadow.",
        log="Nobody but Kasso saw the raider - in the dark.", fx=(-1, -2, 0))),
    ("outflight", None, "dp", T(
        "POLICE DATA, Hangar Nine gate record: Guard fighter NG-7, pilot V. Korr, out at 22:55, back at 01:10.",
        "Vela Korr's fighter left Hangar Nine at 22:55 and came back at 01:10.",
        log="NG-7 out 22:55 to 01:10.", fx=(2, 2, 2))),
    ("hold", None, "p", T(
        "POLICE DATA: the Meridian's hold was opened from outside with a cutter. The cuts are rough.",
        "The raider cut the Meridian's hold open from outside.",
        log="The hold was cut open.", fx=(4, 3, 3))),
    ("hold", None, "d", T(
        "POLICE DATA: the Meridian's hold door carries cutter marks - and its lock log shows it was opened with "
        "the captain's own code twenty minutes BEFORE the raid.",
        "The hold was opened with the captain's own code before the raid; the cuts came afterwards.",
        log="The hold was opened with Kasso's own code before the 'raid'.", fx=(-3, -3, -1))),

    # Hangar Nine.
    ("transponder", None, "d", T(
        "The transponder of Vela's fighter NG-7 keeps its own log: 23:05 course change to answer a distress "
        "signal from the mine's ore lifter, 23:20 to 00:50 hovering over the mine.",
        "NG-7's transponder puts Vela over the mine, answering a distress signal, at the hour of the raid.",
        log="NG-7's transponder: over the mine for a distress call at the time of the raid.", fx=(-1, -2, -1),
        kw=("distress",), places=("mine",))),
    ("transponder", None, "p", T(
        "The transponder of Vela's fighter NG-7 keeps its own log: 23:05 course change to answer a distress "
        "signal from the mine's ore lifter, 23:20 to 00:50 hovering over the mine.",
        log="NG-7's transponder: over the mine for a distress call at the time of the raid.",
        kw=("distress",), places=("mine",))),
    ("paint", None, "d", T(
        "Behind the crates, three empty cans of violet hull paint, the Guard's shade. The lids are still tacky.",
        "Empty cans of fresh violet hull paint, the Guard's colour, were hidden in Hangar Nine.",
        log="Fresh cans of Guard-violet paint hidden in Hangar Nine.", fx=(-1, -1, -1),
        kw=("stripepaint", "doro"))),
    ("paint", None, "p", T(
        "Behind the crates, three empty cans of violet hull paint, the Guard's shade. The lids are still tacky.",
        log="Fresh cans of Guard-violet paint hidden in Hangar Nine.",
        kw=("stripepaint", "doro"))),
    ("platform", None, "dp", T("A work platform with spanners and a cold cup of tea. Nothing else.",
                               log="Nothing on the platform.")),

    # The mine.
    ("cart", None, "d", T(
        "Only a few lumps of rock are left in the ore cart, but the dust on it shows the marks of crates "
        "stamped 'GM', the Golden Meridian's mark. They were loaded here - and taken off again.",
        "Crates marked GM were unloaded from the mine's cart instead of going up to the freighter.",
        log="Crates marked GM were taken off the mine's cart.", fx=(-1, -1, -1), kw=("crates",))),
    ("cart", None, "p", T(
        "Only a few lumps of rock are left in the ore cart, but the dust on it shows the marks of crates "
        "stamped 'GM', the Golden Meridian's mark. They were loaded here - and taken off again.",
        log="Crates marked GM were taken off the mine's cart.", kw=("crates",))),
    ("tunnel", None, "d", T(
        "Fresh tracks of a heavy ground skimmer run from the tunnel down the valley road, towards the town and "
        "its night market.",
        "A loaded skimmer drove from the mine towards the night market that night.",
        log="Skimmer tracks from the mine towards the night market.", fx=(0, -1, 0), places=("market",))),
    ("tunnel", None, "p", T(
        "Fresh tracks of a heavy ground skimmer run from the tunnel down the valley road, towards the town and "
        "its night market.",
        log="Skimmer tracks from the mine towards the night market.", places=("market",))),
    ("vein%", None, "dp", T("The crystals hum softly in the lamplight. Beautiful, and not your business.",
                            log="The crystal vein hums.")),

    # Night market.
    ("stall", None, "d", T(
        "Under a tarpaulin at the back of the stall: crates marked GM, their seals broken, full of skycrystal.",
        "Crates marked GM, full of skycrystal, are for sale at Sarko Dun's stall in the Night Market.",
        log="GM crates full of skycrystal at Sarko Dun's stall.", fx=(-1, -1, -1), kw=("sarko", "fence"),
        persons=("sarko",))),
    ("stall", None, "p", T(
        "Under a tarpaulin at the back of the stall: crates marked GM, their seals broken, full of skycrystal.",
        log="GM crates full of skycrystal at Sarko Dun's stall.", kw=("sarko", "fence"),
        persons=("sarko",))),
    ("traffic", None, "dp", T("A saucer drifts over the roofs, selling hot noodles by loudspeaker.",
                              log="Noodles from the sky.")),

    # The Broken Orbit.
    ("ledger", None, "d", T(
        "A ledger under the bar, meant for the barkeeper's eyes only: 'A.K. - tab settled by S.D., 40 cr. per "
        "crate'.",
        "A ledger at The Broken Orbit records Sarko Dun paying the captain's tab, forty credits per crate.",
        log="Sarko Dun paid A.K.'s tab, 'forty per crate'.", fx=(-1, -1, -1), kw=("sarko", "debts"))),
    ("ledger", None, "p", T(
        "A ledger under the bar, meant for the barkeeper's eyes only: 'A.K. - tab settled by S.D., 40 cr. per "
        "crate'.",
        log="Sarko Dun paid A.K.'s tab, 'forty per crate'.", kw=("sarko", "debts"))),
    ("sign", None, "dp", T("The neon sign buzzes. The second O flickers.", log="A flickering sign.")),

    # The net.
    ("guard", None, "dp", T(
        "NYRATH GUARD, public roll: forty pilots, twenty fighters. Patrol orders are issued by Commander Oren "
        "Rhal. Every fighter carries a sealed transponder.",
        log="Commander Oren Rhal issues the patrol orders; every fighter has a sealed transponder.",
        kw=("orders", "transponder"), persons=("rhal",))),
    ("prices", None, "dp", T(
        "NYRATH TRADE BOARD: skycrystal is flooding the Night Market this week at half the freighter price. "
        "Dealers suspect a stolen load.",
        log="Cheap skycrystal floods the Night Market this week.", kw=("fence",), places=("market",))),
    ("policy", None, "dp", T(
        "MERIDIAN MUTUAL, open register of policies: Golden Meridian, Captain A. Kasso, cargo insured against "
        "piracy for three times its value. Agent: Mirel Sann.",
        log="The Meridian's cargo is insured for three times its value. Agent Mirel Sann.",
        kw=("claim",), persons=("mirel",))),
    ("payroll", None, "dp", T(
        "SKYCRYSTAL MINE WORKERS' BOARD: wages for the last two months still unpaid by the owners.",
        log="The miners have not been paid for two months.", kw=("shortpay",))),

    # Vela Korr, the accused, in the office.
    ("stripes", "vela", "dp", T(
        "The captain saw Guard stripes.",
        "Paint is cheap. Anyone can wear our stripes for a night. Ask Lissa Quay at The Broken Orbit who "
        "needed a raid - she has been writing about Kasso for weeks.",
        log="Vela: anyone can paint Guard stripes. Lissa Quay at The Broken Orbit knows about Kasso.",
        fx=(-1, 0, 0), kw=("lissa",), places=("cantina",), persons=("lissa",))),
    ("distress", "vela", "d", T(
        "Why did you leave your patrol route?",
        "A distress signal from the mine's ore lifter. The law says I answer it, orders or not.",
        "What did you find?",
        "Nothing. No lifter, no crash. Just an empty valley and a skimmer driving off without lights.",
        log="Vela answered a distress call over the mine and found only a skimmer driving off.", fx=(-1, -1, -1),
        kw=("transponder",), places=("mine",))),
    ("distress", "vela", "p", T(
        "A distress call nobody else heard?",
        "It was on the lifter channel. Ask the mine.",
        log="Vela says the call was on the lifter channel.", fx=(1, 1, 0), places=("mine",))),
    ("timeline", "vela", "dp", T(
        "Where were you between eleven and one?",
        "Over the mine, hovering, searching. My transponder logged every minute of it.",
        log="Vela: her transponder logged where she was.", fx=(0, -1, 0), kw=("distress", "transponder"))),
    ("record", "vela", "p", T(
        "You were fined for smuggling once.",
        "At nineteen, before the Guard. Two cases of pepper.",
        log="Vela was fined for smuggling pepper at nineteen.", fx=(3, 2, 2))),
    ("record", "vela", "d", T(
        "Tell me about your service.",
        "Nine years, two medals, never a complaint. And one fine for pepper when I was nineteen.",
        log="Nine years of clean service, one old fine for pepper.", fx=(0, 0, 0))),
    ("orders", "vela", "dp", T(
        "What were your orders that night?",
        "The eastern ring. Commander Rhal can show you.",
        log="Vela's orders: the eastern ring.", fx=(0, 0, 0), persons=("rhal",))),

    # Captain Aurel Kasso in the hangar.
    ("meridian", "aurel", "dp", T(
        "Tell me about your ship.",
        "The Golden Meridian. Twelve years old, paid for - almost. She carries skycrystal for the mine.",
        log="Kasso's freighter is 'almost' paid for.", fx=(0, 0, 0), kw=("manifest",))),
    ("stripes", "aurel", "dp", T(
        "You saw the raider's stripes?",
        "Violet, on both wings. The Guard's stripes. I would swear it before any judge.",
        "In the dark?",
        "The planet was bright enough.",
        log="Kasso insists on the violet stripes.", fx=(2, 2, 1), kw=("raider",))),
    ("raider", "aurel", "dp", T(
        "Describe the raider ship.",
        "A fighter. Old hull, new stripes. Fast.",
        log="Kasso: 'old hull, new stripes'.", fx=(1, 1, 0))),
    ("code", "aurel", "d", T(
        "The hold was opened with your code twenty minutes before the raid.",
        "Impossible. A fault in the lock.",
        "Faults do not know your code, Captain.",
        "I have nothing more to say without my own lawyer.",
        log="Kasso blames a fault in the lock, then stops talking.", fx=(-2, -1, -1))),
    ("debts", "aurel", "dp", T(
        "Do you owe money, Captain?",
        "Every captain does. The ship, the fuel, the docks. That makes me no pirate.",
        log="Kasso admits to debts.", fx=(-1, -1, 0), net=("policy",))),
    ("manifest", "aurel", "p", T(
        "What was on your manifest?",
        "Forty crates of skycrystal, loaded at the mine at nine, sealed by the foreman.",
        log="Kasso: forty crates, loaded at nine, sealed by the foreman.", fx=(2, 1, 1), places=("mine",),
        persons=("brann",))),
    ("manifest", "aurel", "d", T(
        "Who saw the crates loaded?",
        "The foreman sealed them. I signed for them. That is how it is done.",
        "Did you see them come aboard yourself?",
        "I was in my cabin. My crew loaded them.",
        log="Kasso never saw the crates come aboard himself.", fx=(-1, -1, 0), places=("mine",),
        persons=("brann",))),
    ("claim", "aurel", "d", T(
        "Have you claimed the loss from your insurer?",
        "The day after. Three times the value, as the policy says. I have a ship to pay for.",
        log="Kasso claimed three times the cargo's value the day after.", fx=(-1, -1, -1))),
    ("claim", "aurel", "p", T(
        "Have you claimed the loss from your insurer?",
        "The day after, as the policy says. A captain must think of his ship.",
        log="Kasso claimed the loss the day after.")),

    # Doro Vask, the mechanic.
    ("doro", "doro", "dp", T(
        "You work in Hangar Nine.",
        "Fifteen years. I fix what flies, Guard or freighter.",
        log="Doro fixes every ship in the hangar.", fx=(0, 0, 0), kw=("stripepaint",))),
    ("stripepaint", "doro", "d", T(
        "Who bought the violet paint?",
        "A Zanatti with a scar, for his old fighter. He paid well to use the back bay on the night of the 21st.",
        "Do you know his name?",
        "Sarko. He sells things at the night market.",
        log="Doro let Sarko paint his old fighter violet in the back bay the night before the raid.",
        fx=(-2, -2, -1), kw=("sarko",), persons=("sarko",))),
    ("stripepaint", "doro", "p", T(
        "Is violet paint kept in this hangar?",
        "For the Guard fighters. They touch up their stripes here.",
        log="The Guard touches up its stripes in Hangar Nine.", fx=(2, 2, 1))),
    ("timeline", "doro", "dp", T(
        "Who left the hangar that night?",
        "Vela's NG-7 at five to eleven. And an hour earlier, a freighter's shuttle - Kasso's.",
        log="Kasso's shuttle left the hangar an hour before Vela.", fx=(0, -1, 0), kw=("code",))),
    ("meridian", "doro", "d", T(
        "Did you work on the Golden Meridian?",
        "Her hold lock, last week. The captain wanted a new code only he knows.",
        log="Kasso had the hold lock recoded last week, code known only to him.", fx=(-1, -1, -1),
        kw=("code", "hold"))),
    ("meridian", "doro", "p", T(
        "Did you work on the Golden Meridian?",
        "Her hold lock, last week. A new code for the captain; routine work.",
        log="Doro gave the Meridian's hold lock a new code last week.", kw=("code", "hold"))),

    # Brann Holt, the foreman, from day 1.
    ("manifest", "brann", "dp", T(
        "Did you seal forty crates for the Meridian?",
        "I sealed forty crates onto the cart at nine. What happened between the cart and the freighter, ask "
        "the captain's men.",
        log="Brann sealed 40 crates on the cart; the captain's men took over.", fx=(0, -1, 0),
        kw=("cart", "shortpay"))),
    ("shortpay", "brann", "p", T(
        "Your miners are not paid. Some of them might sell a crate or two.",
        "My people are honest. The captain's crew took the cart, not mine. Read the workers' board if you "
        "want to know why we are angry.",
        log="Brann defends his miners.", fx=(0, 0, 0), net=("payroll",))),
    ("shortpay", "brann", "d", T(
        "Two months without pay.",
        "The owners say the insurance money will fix it. Odd thing to say before a raid, no?",
        log="The owners talked of 'insurance money' before the raid.", fx=(0, -1, -1), net=("payroll",))),
    ("distress", "brann", "d", T(
        "Did the ore lifter send a distress call that night?",
        "Our lifter was in the shed. But someone used its channel - I heard it on my radio, just after eleven.",
        log="Someone used the lifter's channel for a distress call just after eleven.", fx=(-1, -2, -1),
        persons=("ketta",))),
    ("distress", "brann", "p", T(
        "Did the ore lifter send a distress call that night?",
        "Our lifter was in the shed all night, safe and sound. Ask Ketta, she locked it.",
        log="The mine's ore lifter never left its shed that night.", fx=(1, 1, 1), persons=("ketta",))),

    # Ketta Moss, from day 1.
    ("crates", "ketta", "d", T(
        "Did the crates go up to the freighter?",
        "No. I sorted them. At ten a skimmer came, the captain's men took the crates off the cart and drove "
        "to town.",
        "You are sure?",
        "I counted forty, and I counted them going.",
        log="Ketta saw the captain's men drive the 40 crates to town at ten.", fx=(-2, -2, -1),
        kw=("tunnel",), places=("market",))),
    ("crates", "ketta", "p", T(
        "Did the crates go up to the freighter?",
        "I sorted forty onto the cart at nine. After that they were the captain's men's business, and the "
        "road to town is theirs too.",
        log="Ketta sorted 40 crates onto the cart at nine; the captain's men took over.",
        kw=("tunnel",), places=("market",))),
    ("distress", "ketta", "d", T(
        "Did you see a Guard fighter over the mine?",
        "Around midnight. It circled for an hour with its searchlight on.",
        log="Ketta saw a Guard fighter circling the mine around midnight.", fx=(-1, -1, -1))),
    ("distress", "ketta", "p", T(
        "Did you see a Guard fighter over the mine?",
        "Around midnight, low over the valley road.",
        log="Ketta saw a Guard fighter over the valley road around midnight.")),
    ("crystal", "ketta", "dp", T(
        "What is a crate of skycrystal worth?",
        "At the freighter price, a year of my wages. At the night market this week, half that.",
        log="A crate is worth a year's wages; half that at the night market this week.", fx=(1, 0, 1),
        net=("prices",))),

    # Sarko Dun, the fence, from day 2.
    ("fence", "sarko", "dp", T(
        "Where does your skycrystal come from?",
        "From people who need money. I don't ask questions, lawyer.",
        log="Sarko won't say where his crystal comes from.", fx=(0, 0, 0))),
    ("sarko", "sarko", "d", T(
        "You painted your fighter violet the night before the raid.",
        "Violet is a nice colour.",
        "And the forty crates marked GM?",
        "Bought them fair from a captain who needed cash. Nobody raided anybody, if you want to know.",
        log="Sarko: he bought the crates from a captain; there was no raid.", fx=(-2, -2, -1))),
    ("sarko", "sarko", "p", T(
        "You sell stolen crystal.",
        "I sell crystal. Whether it is stolen is the Guard's problem. Maybe ask their pilot.",
        log="Sarko hints at the Guard pilot.", fx=(3, 2, 2))),
    ("raider", "sarko", "p", T(
        "Do you own a fighter?",
        "An old one. It has not flown in months.",
        log="Sarko says his fighter has not flown in months.", fx=(1, 1, 1))),

    # Lissa Quay, the reporter, at The Broken Orbit.
    ("rumours", "lissa", "dp", T(
        "What do they say in here about the raid?",
        "That Kasso drank on credit for a year and settled his tab the morning after the raid.",
        "Who paid?",
        "Look under the bar. Barkeepers keep books.",
        log="Lissa: Kasso's tab was settled the morning after the raid.", fx=(-1, 0, 0), kw=("debts",))),
    ("lissa", "lissa", "dp", T(
        "Who are you?",
        "Lissa Quay, Orbital Courier. I have been following Kasso's debts for a month.",
        log="Lissa Quay, reporter, has followed Kasso's debts.", fx=(0, 0, 0), kw=("rumours",))),
    ("record", "lissa", "p", T(
        "What do you know about Vela Korr?",
        "Smuggled as a girl, they say. Once a smuggler...",
        log="Lissa repeats the rumour of Vela's smuggling past.", fx=(3, 2, 2))),
    ("meridian", "lissa", "dp", T(
        "What do you know about the Golden Meridian?",
        "Its captain owes the docks, the fuel house and every bar on Nyrath. The ship itself is pledged.",
        log="Kasso's ship is pledged to his creditors.", fx=(-1, -1, 0), kw=("debts",), net=("policy",))),

    # Commander Oren Rhal, from day 1 in the office.
    ("orders", "rhal", "p", T(
        "Was Vela Korr where her orders sent her?",
        "No. She left the eastern ring at 23:05 without a word to the tower.",
        log="Vela left her patrol route at 23:05 without telling the tower.", fx=(3, 3, 2))),
    ("orders", "rhal", "d", T(
        "Why did Vela Korr leave her route?",
        "Her transponder says: a distress call. The law says she had to.",
        log="Rhal: the transponder shows a distress call.", fx=(-1, -1, -1), kw=("transponder",))),
    ("record", "rhal", "dp", T(
        "Is Vela Korr a good pilot?",
        "The best I have. That is why I cannot believe this - and why I must not defend her.",
        log="Rhal calls Vela his best pilot.", fx=(0, -1, 0))),
    ("stripes", "rhal", "p", T(
        "How many fighters carry the Guard's stripes?",
        "Twenty. Only one was out that night.",
        log="Only one striped fighter was out that night.", fx=(3, 3, 2))),
    ("stripes", "rhal", "d", T(
        "Could the stripes be painted on another ship?",
        "Anyone with a can of violet and a night could do it. Look for the paint.",
        log="Rhal: look for the paint.", fx=(-1, -1, 0), kw=("paint",))),

    # Mirel Sann, the insurer's agent, from day 2 in the office.
    ("claim", "mirel", "d", T(
        "Has Captain Kasso claimed for the cargo?",
        "Three times its value, the morning after. We pay when the court convicts the pirate.",
        "And if there was no pirate?",
        "Then we pay nothing, and the captain answers for fraud.",
        log="The insurer pays only if the pirate is convicted.", fx=(-1, -1, -1), kw=("hold",))),
    ("claim", "mirel", "p", T(
        "Has Captain Kasso claimed for the cargo?",
        "Three times its value, the morning after. We pay when the court convicts the pirate.",
        log="The insurer pays when the pirate is convicted.", kw=("hold",))),
    ("meridian", "mirel", "p", T(
        "Did your experts see the Meridian's hold?",
        "Cut open by a raider's tool. Nasty work.",
        log="The insurer's experts saw the cut hold.", fx=(2, 2, 1))),
    ("code", "mirel", "d", T(
        "Does the Meridian's lock keep a log?",
        "All our insured holds do. It shows the captain's code at 23:20, before the reported raid.",
        log="The lock log shows the captain's code before the raid.", fx=(-2, -2, -1))),
]
