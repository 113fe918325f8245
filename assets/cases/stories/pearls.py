"""The Star Pearls of Wender: a theft on a storm-grey ocean world, and the watchman did it.

Forty blue-hearted star pearls vanish from the vault of the Wender Pearl Co-op; the door was opened with a key at
ten past two, and the log names the night watchman's. Tobin Ashgrove swears he was out at the far pier. He was
not: the causeway lay under water, he needed three thousand crowns for his daughter's lung fever, he sold two
pearls to a fence the next day and hid the other thirty-eight in a net float on his old boat, which the police
never searched. A defender cannot clear him; he can give the jury its doubts: the faulty key panel, the manager
with the other key and the debts, the lantern an old fisher saw, twenty honest years and a sick child. A
prosecutor wins by finding what was hidden.
"""
from make_cases import Talk as T

CASE = dict(
    planet="Kelmarra",
    planetPicture="kelmarra",
    percents=(50, 20, 30),
    planetDescription="A storm-grey ocean world of reefs and long tides. Deloony fishers dive its reefs for star "
                      "pearls, Zanatti salvagers strip the wrecks the storms leave, and a few Bedora houses buy "
                      "whatever both bring up.",
    name="The Star Pearls of Wender",
    picture="case-kelmarra",
    levelIntroduction="A full case. Forty star pearls were taken from the vault of a fishers' co-op on Kelmarra, "
                      "and its night watchman is charged. Nine persons, three places, and a trial on the fifth day.",
    defenseIntroduction="Tobin Ashgrove has walked the night round of the Wender Pearl Co-op for twenty years. In "
                        "the night of the theft the vault was opened with a key at ten past two, and Tobin holds "
                        "one of the two keys. He says he was out at the far pier. The police searched his cottage "
                        "and found nothing. Give the jury every reason to doubt.",
    prosecutionIntroduction="Forty blue-hearted star pearls were taken from the vault of the Wender Pearl Co-op, "
                            "and the door's log names the night watchman's key. The police searched his cottage "
                            "and found nothing: the pearls are somewhere else. Find them before the trial on the "
                            "fifth day.",
    color=(190, 228, 255),
    song=3,
    judge="Judge Hedda Brightwater",
    judgePicture=2,
    prosecution="The Harbour Council of Wender",
    defense="Tobin Ashgrove",
    charge="the theft of forty star pearls",
    startDate="4.3.2415",
    trialStartDay=5,
)

LAW = [
    "Harbour Code of Kelmarra, section 40 (Theft from a co-op): Whoever takes goods that a co-operative of the "
    "harbour holds in common is punished with up to eight years of labour and pays back the goods or their worth.",
    "Code of Procedure, section 12 (Searches): A dwelling may be searched only with a magistrate's writ. A working "
    "boat is no dwelling. A thing found aboard may be shown in evidence; the court must weigh who could have put "
    "it there.",
    "Code of Procedure, section 3 (Doubt): The jury must be sure. A doubt that a reasonable person would hold "
    "acquits the accused.",
    "Infirmary Act of Kelmarra, section 5 (Children): A child with lung fever is treated at once. The parent pays "
    "within a year, or the Harbour Fund pays for him.",
]

PERSONS = [
    ("tobin", "Tobin Ashgrove", "dmk", 0, "office"),       # the accused night watchman, on bail
    ("hestra", "Hestra Vallon", "bfk", 0, "vault"),        # the co-op's manager, who holds the second key
    ("wenna", "Wenna Ashgrove", "dfk", 0, "docks"),        # Tobin's sister, who mends nets at the docks
    ("benno", "Benno Krail", "bmk", 1, "vault"),           # the locksmith who keeps the vault's key panel
    ("fenwick", "Fenwick Marl", "dmj", 1, "docks"),        # an old fisher who saw a lantern that night
    ("skarra", "Skarra Voss", "zfk", 2, "lantern"),        # a pearl fence, back from the outer reefs on day 2
    ("jix", "Jix Tallow", "zmk", 1, "lantern"),            # the barman of the Brine Lantern
    ("prane", "Dr. Corra Prane", "bfj", 1, "office"),      # the infirmary's doctor, who visits the office
    ("rhoe", "Inspector Tal Rhoe", "zmj", 2, "office"),    # the harbour police inspector, free from day 2
]

PLACES = [
    ("office", "Office", "", []),
    ("court", "Court", "court", []),
    ("vault", "Co-op Vault", "pearlvault", [
        (96, 150, 336, 430, "vaultdoor"),   # the round vault door
        (372, 214, 420, 290, "keypanel"),   # the key panel on the wall beside it
        (450, 150, 630, 440, "trays"),      # the rack of pearl trays
        (32, 40, 132, 140, "porthole"),     # the round window high on the left
    ]),
    ("docks", "Net Docks", "netdocks", [
        (292, 300, 402, 350, "floats"),     # the glass floats hanging from the boat's rail
        (540, 150, 600, 400, "tideboard"),  # the painted tide board on its post
        (30, 240, 170, 430, "mending"),     # the net-mending frame on the pier
    ]),
    ("lantern", "The Brine Lantern", "brinelantern", [
        (250, 300, 370, 372, "scale"),      # the pearl scale on the counter
        (470, 130, 640, 420, "booth"),      # the curtained booth at the back
    ]),
]

KEYWORDS = [
    ("report", "Police report#", 4),
    ("tobin", "Tobin Ashgrove$", 1),
    ("theft", "The theft$", 1),
    ("inventory", "Vault inventory", 4),
    ("doorlog", "Door log", 4),
    ("cottage", "Search of the cottage", 4),
    ("round", "Night round", 1),
    ("farpier", "Far pier", 1),
    ("key", "Second key", 1),
    ("vaultdoor", "Vault door", 3),
    ("keypanel", "Key panel", 3),
    ("trays", "Pearl trays", 3),
    ("porthole", "Round window%", 3),
    ("floats", "Net floats", 3),
    ("tideboard", "Tide board", 3),
    ("mending", "Mending frame%", 3),
    ("scale", "Pearl scale", 3),
    ("booth", "Back booth%", 3),
    ("coop", "Pearl Co-op", 2),
    ("searchlaw", "Search law#", 2),
    ("starpearls", "Star pearls", 2),
    ("fever", "Lung fever", 2),
    ("nell", "Nell's illness", 1),
    ("treatment", "Nell's treatment", 1),
    ("fund", "Fishers' fund", 1),
    ("shares", "Hestra's shares", 1),
    ("insurance", "Insurance", 1),
    ("oldlock", "Old lock", 1),
    ("light", "Light at the vault", 1),
    ("skarra", "Skarra Voss", 1),
    ("hidden", "The hidden pearls", 1),
    ("rhoe", "Inspector Rhoe", 1),
    ("jix", "Jix Tallow", 1),
]

TALKS = [
    ("report", None, "dp", T(
        "POLICE REPORT, PORT WENDER HARBOUR POLICE, INSPECTOR TAL RHOE. In the night of 1.3. the vault of the "
        "Wender Pearl Co-op was opened with a key at ten past two and forty star pearls were taken. The door was "
        "not forced. The night watchman Tobin Ashgrove holds one of the two keys; the manager Hestra Vallon the "
        "other. Ashgrove says he was at the far pier. The fisher Fenwick Marl saw a lantern at the vault at about "
        "two. A search of Ashgrove's cottage found nothing. He was charged with theft and released on bail.",
        log="Vault opened with a key at 02:10, forty star pearls gone. The watchman Tobin Ashgrove charged.",
        kw=("inventory", "doorlog", "cottage", "round", "key", "light", "rhoe"), places=("vault",),
        persons=("tobin", "hestra", "wenna", "fenwick", "rhoe"), net=("starpearls",))),

    # Police data, stated in court by the player's lawyer only.
    ("inventory", None, "p", T(
        "POLICE DATA: forty star pearls with blue hearts, the best of the season, worth twelve thousand crowns. "
        "The white pearls in the trays beside them were left.",
        "Forty blue-hearted star pearls worth twelve thousand crowns were taken; the cheaper white pearls were "
        "left where they lay.",
        log="Forty blue-hearted pearls taken, the white ones left.", fx=(1, 2, 1))),
    ("inventory", None, "d", T(
        "POLICE DATA: forty star pearls with blue hearts, the best of the season, worth twelve thousand crowns. "
        "The white pearls in the trays beside them were left.",
        log="Forty blue-hearted pearls taken, the white ones left.")),
    ("doorlog", None, "p", T(
        "POLICE DATA: the key panel of the vault logged the watchman's key at 02:10 on 2.3. The door stood open "
        "for six minutes. No other key was logged that night.",
        "The vault's key panel logged the watchman's key at ten past two, and no other key that night.",
        log="The key panel logged Tobin's key at 02:10, no other key.", fx=(3, 3, 3))),
    ("doorlog", None, "d", T(
        "POLICE DATA: the key panel logged the watchman's key at 02:10 on 2.3. A note: the panel was reset after a "
        "fault on 20.2.",
        "The key panel that names the watchman's key had failed and been reset only ten days before the theft.",
        log="The key panel had failed and been reset ten days before the theft.", fx=(-1, -2, -1))),
    ("cottage", None, "d", T(
        "POLICE DATA: the cottage of Tobin Ashgrove was searched with a writ on 2.3. Not one pearl, no tools, no "
        "money was found.",
        "The police searched the accused's home the morning after the theft and found not one pearl.",
        log="Nothing was found in Tobin's cottage.", fx=(-2, -2, -2))),
    ("cottage", None, "p", T(
        "POLICE DATA: the cottage of Tobin Ashgrove was searched with a writ on 2.3. Not one pearl, no tools, no "
        "money was found. His boat was not searched.",
        log="Nothing in the cottage; the boat was never searched.", kw=("hidden",))),

    # The Co-op Vault.
    ("vaultdoor", None, "p", T(
        "The round vault door, thick as a man's arm. No scratch, no burn, no drill mark: it was opened with a key.",
        "The vault door was not forced: it was opened with a key.",
        log="The vault door was opened with a key, not forced.", fx=(1, 1, 1), kw=("key",))),
    ("vaultdoor", None, "d", T(
        "The round vault door, thick as a man's arm. No scratch, no burn, no drill mark: it was opened with a key.",
        log="The vault door was opened with a key, not forced.", kw=("key",))),
    ("keypanel", None, "d", T(
        "The key panel beside the door. A service tag hangs from it: 'Reset after fault, 20.2. - B. Krail'. Salt "
        "has crept under its cover.",
        "The key panel of the vault had failed and was reset ten days before the theft; salt is under its cover.",
        log="The key panel failed on 20.2. and was reset by B. Krail.", fx=(-1, -1, 0),
        kw=("doorlog", "oldlock"), persons=("benno",))),
    ("keypanel", None, "p", T(
        "The key panel beside the door records every key that turns. A service tag: 'Reset after fault, 20.2. - "
        "B. Krail'.",
        log="The key panel records every key; reset by B. Krail on 20.2.",
        kw=("doorlog", "oldlock"), persons=("benno",))),
    ("trays", None, "p", T(
        "Forty trays lined with blue velvet, all empty, and beside them the white pearls, untouched. Whoever came "
        "knew which trays to empty, in the dark, in six minutes.",
        "Whoever emptied the vault knew in the dark which trays held the blue-hearted pearls.",
        log="The thief knew which trays held the blue pearls.", fx=(1, 1, 0), kw=("inventory",))),
    ("trays", None, "d", T(
        "Forty trays lined with blue velvet, all empty, and beside them the white pearls, untouched. Whoever came "
        "knew which trays to empty, in the dark, in six minutes.",
        log="The thief knew which trays held the blue pearls.", kw=("inventory",))),
    ("porthole", None, "dp", T("A round window of thick glass, bolted from inside. Nobody came in this way.",
                               log="Nobody came in through the window.")),

    # The Net Docks.
    ("floats", None, "p", T(
        "Glass floats hang along the rail of the Kittiwake, Tobin Ashgrove's old boat. One is heavier than the "
        "rest. Under its tar seal: thirty-eight star pearls with blue hearts.",
        "Thirty-eight of the forty stolen pearls were hidden in a net float on the accused's own boat.",
        log="Thirty-eight of the pearls in a net float on Tobin's boat, the Kittiwake.", fx=(5, 5, 4),
        kw=("hidden",))),
    ("floats", None, "d", T(
        "Glass floats hang along the rail of the Kittiwake, Tobin Ashgrove's old boat. One is heavier than the "
        "rest. Under its tar seal: thirty-eight star pearls with blue hearts.",
        log="Thirty-eight of the pearls in a net float on Tobin's boat, the Kittiwake.", kw=("hidden",))),
    ("tideboard", None, "p", T(
        "The tide board of the net docks, chalked by the harbour master: in the night of 1.3. the causeway to the "
        "far pier lay under water from half past one until three.",
        "At two in the night of the theft the causeway to the far pier was under water.",
        log="The causeway to the far pier was flooded from 01:30 to 03:00.", fx=(1, 2, 1), kw=("farpier",))),
    ("tideboard", None, "d", T(
        "The tide board of the net docks, chalked by the harbour master: in the night of 1.3. the causeway to the "
        "far pier lay under water from half past one until three.",
        log="The causeway to the far pier was flooded from 01:30 to 03:00.", kw=("farpier",))),
    ("mending", None, "dp", T("Wenna Ashgrove's mending frame, a half-mended net on it. Patient work.",
                              log="Only a net being mended.")),

    # The Brine Lantern.
    ("scale", None, "p", T(
        "A jeweller's scale on the counter. In its pan, forgotten, a flake of blue nacre: the shell of a star "
        "pearl. The barman says the pan belongs to Skarra Voss.",
        "A flake of blue star-pearl shell lay in the pan of the fence Skarra Voss at the Brine Lantern.",
        log="Blue star-pearl shell in Skarra Voss's scale at the Brine Lantern.", fx=(1, 1, 0), kw=("skarra",),
        persons=("skarra",))),
    ("scale", None, "d", T(
        "A jeweller's scale on the counter. In its pan, forgotten, a flake of blue nacre: the shell of a star "
        "pearl. The barman says the pan belongs to Skarra Voss.",
        log="Blue star-pearl shell in Skarra Voss's scale at the Brine Lantern.", kw=("skarra",),
        persons=("skarra",))),
    ("booth", None, "dp", T(
        "A curtained booth at the back. Deals are made here; the barman, Jix Tallow, has learnt not to look.",
        log="Deals are made in the back booth; Jix Tallow does not look.", kw=("jix",), persons=("jix",))),

    # The net.
    ("coop", None, "dp", T(
        "WENDER HARBOUR NEWS: The Pearl Co-op had its worst year. Manager Hestra Vallon pledged her own shares to "
        "pay the divers. The vault is insured for its full worth. The fishers' fund gave its last crown after the "
        "winter storms.",
        log="The co-op's bad year: Hestra pledged her shares; the vault is insured; the fishers' fund is empty.",
        kw=("shares", "insurance", "fund"))),
    ("searchlaw", None, "dp", T(
        "KELMARRA LAW PORTAL: A dwelling may be searched only with a magistrate's writ. A working boat is no "
        "dwelling: its owner must open it to the police on demand, and so must a lawyer's client.",
        log="A home needs a writ to be searched; a working boat needs none.")),
    ("starpearls", None, "dp", T(
        "REEF TRADER: Star pearls of the Wender reef have a blue heart and cannot be passed off as any other. No "
        "honest buyer takes one without a co-op seal. In the Saltgate quarter, at the Brine Lantern, a fence pays "
        "a quarter of their worth and asks nothing.",
        log="Stolen star pearls are sold at the Brine Lantern in Saltgate, for a quarter of their worth.",
        places=("lantern",))),
    ("fever", None, "dp", T(
        "HEALTH NET: Lung fever, the fishers' illness of Kelmarra. The infirmary's cure costs three thousand "
        "crowns. Under the Infirmary Act a child is treated at once and the parent pays within a year.",
        log="The cure for lung fever costs 3,000 crowns; a child is treated at once, paid within a year.",
        kw=("treatment",), persons=("prane",))),

    # Tobin Ashgrove, the accused, in the office.
    ("tobin", "tobin", "d", T(
        "Tell me about yourself.",
        "Twenty years I've walked the co-op's night round. Never a pearl short, never a door left open.",
        "Family?",
        "My girl, Nell. She's ill. Her mother drowned on the reef when she was two.",
        log="Tobin: twenty years on the night round; his daughter Nell is ill.", fx=(-1, 0, -1),
        kw=("nell",), places=("docks",))),
    ("tobin", "tobin", "p", T(
        "You are the co-op's night watchman.",
        "Twenty years. Ask anyone in Port Wender.",
        log="Tobin has been the night watchman for twenty years.", kw=("nell",), places=("docks",))),
    ("theft", "tobin", "d", T(
        "Where were you at ten past two?",
        "On my round, out at the far pier, like every night at two.",
        "Did you see anything?",
        "A light by the vault, when I looked back. Old Fenwick saw it too, ask him.",
        log="Tobin says he was at the far pier and saw a light by the vault.", fx=(-1, -1, -1),
        kw=("round", "farpier", "light"), persons=("fenwick",))),
    ("theft", "tobin", "p", T(
        "The vault was opened with your key at ten past two.",
        "Not by me. I was out at the far pier.",
        "Can anyone say so?",
        "The gulls.",
        log="Tobin says he was at the far pier; nobody saw him there.", fx=(0, 0, 0),
        kw=("round", "farpier"))),
    ("round", "tobin", "dp", T(
        "Walk me through your round.",
        "Vault at midnight, the net docks at one, the far pier at two, the vault again at three. Every night.",
        log="Tobin's round: vault 24:00, docks 01:00, far pier 02:00, vault 03:00.", places=("docks",),
        persons=("wenna",), kw=("farpier",))),
    ("farpier", "tobin", "d", T(
        "Was the causeway to the far pier dry that night?",
        "Wet. I waded, as I do when the tide's up. My boots were full of sea.",
        log="Tobin says he waded the causeway that night.", fx=(1, 1, 1))),
    ("farpier", "tobin", "p", T(
        "The causeway was under water from half past one until three.",
        "I... I waded it. I've done it a hundred times.",
        "At a spring tide, in the dark?",
        "I know every stone of it.",
        log="Tobin insists he waded a flooded causeway in the dark.", fx=(1, 2, 1))),
    ("key", "tobin", "d", T(
        "Who else has a key to the vault?",
        "Only Madam Vallon. She wears hers on a chain, she says. She needed money more than anyone.",
        log="Only Hestra Vallon has the other key; Tobin says she needed money.", fx=(-1, -1, -1),
        persons=("hestra",), net=("coop",))),
    ("key", "tobin", "p", T(
        "Where was your key that night?",
        "On my belt, where it always is. Nobody could have taken it off me.",
        log="Tobin: nobody could have taken his key.", fx=(0, 0, 0), net=("coop",))),
    ("nell", "tobin", "d", T(
        "Your daughter is ill?",
        "Nell has lung fever. The infirmary wanted three thousand crowns. I had ninety.",
        "What did you do?",
        "What any father does. I prayed.",
        log="Nell has lung fever; Tobin had 90 crowns of the 3,000 needed.", fx=(-2, 1, -1), net=("fever",))),
    ("nell", "tobin", "p", T(
        "Your daughter needed three thousand crowns.",
        "Leave Nell out of this. She is eight years old.",
        log="Tobin will not talk about the money for Nell.", fx=(-1, 0, -1), net=("fever",))),
    ("treatment", "tobin", "d", T(
        "Nell is at the infirmary now. How did you pay?",
        "The fishers' fund. They look after their own.",
        log="Tobin says the fishers' fund paid for Nell.", fx=(0, 1, 0), kw=("fund",))),
    ("treatment", "tobin", "p", T(
        "Who paid for Nell's treatment?",
        "A gift. The fishers' fund.",
        log="Tobin says the fishers' fund paid.", fx=(0, 0, 0), kw=("fund",))),
    ("skarra", "tobin", "d", T(
        "Do you know Skarra Voss?",
        "Everyone in Saltgate knows her. I never sold her a thing.",
        log="Tobin says he never sold Skarra anything.", fx=(0, 1, 0))),
    ("skarra", "tobin", "p", T(
        "You met Skarra Voss the day after the theft.",
        "I had a drink at the Lantern. Is that a crime now?",
        log="Tobin admits a drink at the Lantern.", fx=(0, 0, 0))),
    ("hidden", "tobin", "d", T(
        "The pearls were found in a float on your boat.",
        "The Kittiwake has no lock. Half the docks use her as a ladder. Someone wants me hanged.",
        log="Tobin: the Kittiwake has no lock, anyone could have hidden them.", fx=(-1, 0, -1))),
    ("hidden", "tobin", "p", T(
        "Thirty-eight pearls, in a float on your boat.",
        "...",
        "Nothing to say?",
        "I want my lawyer.",
        log="Tobin had nothing to say about the float.", fx=(1, 1, 1))),

    # Hestra Vallon, the manager, at the vault.
    ("theft", "hestra", "dp", T(
        "What was taken?",
        "Forty blue-hearted star pearls. The best of the season, twelve thousand crowns. The co-op lives on them.",
        log="Hestra: 12,000 crowns of the best pearls; the co-op lives on them.", fx=(0, 0, 0),
        kw=("insurance",), net=("coop",))),
    ("key", "hestra", "d", T(
        "You hold the second key.",
        "It never leaves my neck. And I was asleep at home at two.",
        "Can anyone say so?",
        "My cat.",
        log="Hestra holds the other key; her only witness is her cat.", fx=(-2, -2, -1))),
    ("key", "hestra", "p", T(
        "Where was your key that night?",
        "On its chain, on me, at home. The panel would have logged it.",
        log="Hestra's key was with her; the panel would have logged it.", fx=(0, 0, 0))),
    ("tobin", "hestra", "d", T(
        "Tell me about Tobin Ashgrove.",
        "Twenty years and never a pearl short. I would have trusted him with my life. I still can't believe it.",
        log="Hestra trusted Tobin for twenty years.", fx=(-2, -1, -2))),
    ("tobin", "hestra", "p", T(
        "Did Tobin Ashgrove know which trays held the blue pearls?",
        "Of course. He helped me sort them the week before.",
        log="Tobin helped sort the blue pearls the week before.", fx=(1, 2, 0))),
    ("shares", "hestra", "d", T(
        "You pledged your own shares to pay the divers.",
        "Which is why I of all people needed the vault full.",
        "Unless the insurance pays.",
        "You are very clever, lawyer. Get out of my vault.",
        log="Hestra pledged her shares; she would not talk about the insurance.", fx=(-2, -2, -1),
        kw=("insurance",))),
    ("shares", "hestra", "p", T(
        "The co-op had a bad year.",
        "The worst. Those pearls were to pay the divers' widows.",
        log="The pearls were to pay the divers' widows.", fx=(0, 0, 0))),
    ("insurance", "hestra", "d", T(
        "The vault is insured for its full worth.",
        "For what that's worth. Insurers pay late and little.",
        log="Hestra: the vault is insured.", fx=(-1, -1, 0))),
    ("insurance", "hestra", "p", T(
        "Will the insurer pay for the pearls?",
        "Only after a verdict. A thief must be named first.",
        log="The insurer pays only after a verdict.", fx=(0, 0, 0))),
    ("fund", "hestra", "d", T(
        "Does the fishers' fund help a sick child?",
        "It did, until the winter storms. It has been empty since.",
        log="The fishers' fund has been empty since the winter.", fx=(0, 1, 0))),
    ("fund", "hestra", "p", T(
        "Did the fishers' fund pay for Nell Ashgrove?",
        "The fund? It has been empty since the winter storms. I keep its books.",
        log="The fishers' fund paid nothing: it is empty, Hestra keeps its books.", fx=(2, 2, 1))),

    # Benno Krail, the locksmith, at the vault from day 1.
    ("oldlock", "benno", "d", T(
        "The key panel failed this year?",
        "Twice. Salt gets into everything on this coast. Once it showed the door open when it was shut.",
        log="Benno: the panel failed twice and once showed the door wrongly.", fx=(-2, -3, -1),
        kw=("keypanel",))),
    ("oldlock", "benno", "p", T(
        "Could the panel log a key that never turned?",
        "No. A fault stops the log; it never writes a key. Each key sends its own code.",
        log="Benno: a fault never writes a key into the log.", fx=(1, 2, 1), kw=("keypanel",))),
    ("key", "benno", "dp", T(
        "Can a vault key be copied?",
        "Not by anyone on this planet but me. And I have cut exactly two.",
        log="Only Benno can cut the keys; he cut two.", fx=(0, 0, 0))),

    # Wenna Ashgrove, Tobin's sister, at the docks.
    ("tobin", "wenna", "d", T(
        "What kind of man is your brother?",
        "The kind who gives his last crown to a neighbour. He raised Nell alone since her mother drowned.",
        log="Wenna: Tobin gives his last crown away and raised Nell alone.", fx=(-2, -1, -2), kw=("nell",))),
    ("tobin", "wenna", "p", T(
        "Is your brother a careful man?",
        "Careful and honest. He counts every crown twice and gives half of them away.",
        log="Wenna: Tobin is careful and honest.", fx=(-1, 0, -1), kw=("nell",))),
    ("nell", "wenna", "d", T(
        "How is Nell?",
        "Better. The infirmary took her in at last. She asks for her father every day.",
        log="Nell is at the infirmary and asks for her father.", fx=(-2, 0, -1), kw=("treatment",),
        persons=("prane",))),
    ("nell", "wenna", "p", T(
        "When did Nell go to the infirmary?",
        "On the third. The day after... after that night.",
        "Who paid?",
        "Tobin did. He said not to ask.",
        log="Nell went to the infirmary on 3.3.; Tobin paid and said not to ask.", fx=(1, 2, 1),
        kw=("treatment",), persons=("prane",))),
    ("round", "wenna", "d", T(
        "When did Tobin come home that night?",
        "At three, like always. He had a cup of broth and went to bed.",
        log="Wenna: Tobin came home at three as always.", fx=(-1, -1, 0))),
    ("round", "wenna", "p", T(
        "When did Tobin come home that night?",
        "Just after three. He left his boots by the stove.",
        "Wet?",
        "Dry. Dry as bread.",
        log="Wenna: Tobin's boots were dry that night.", fx=(1, 2, 1), kw=("farpier",))),
    ("hidden", "wenna", "d", T(
        "The pearls were found on the Kittiwake.",
        "The Kittiwake has no lock. The boys from the docks climb over her every day.",
        log="Wenna: the Kittiwake has no lock.", fx=(-1, -1, 0))),
    ("hidden", "wenna", "p", T(
        "Who goes aboard the Kittiwake?",
        "Only Tobin sails her. He won't even let me mend his floats.",
        log="Wenna: only Tobin goes aboard; he won't let her touch the floats.", fx=(1, 1, 1))),

    # Fenwick Marl, the old fisher, at the docks from day 1.
    ("light", "fenwick", "d", T(
        "You saw a light at the vault that night?",
        "A lantern, at ten to two, going round the vault. And Tobin is out at the far pier at two, every night.",
        log="Fenwick saw a lantern at the vault at 01:50, when Tobin should be at the far pier.", fx=(-2, -3, -1))),
    ("light", "fenwick", "p", T(
        "What did you see at the vault?",
        "A lantern swinging the way a watchman carries it. And no light at all out on the far pier.",
        log="Fenwick: a watchman's lantern at the vault, none on the far pier.", fx=(1, 1, 1))),
    ("tobin", "fenwick", "dp", T(
        "Do you know Tobin Ashgrove?",
        "Since we were boys. Honest as the tide, until his girl fell ill.",
        log="Fenwick: Tobin was honest until Nell fell ill.", fx=(-1, 0, -1), kw=("nell",))),
    ("farpier", "fenwick", "dp", T(
        "Can a man wade to the far pier at high water?",
        "At a spring tide? Only a fool or a drowned man. Tobin is neither.",
        log="Fenwick: nobody wades to the far pier at a spring tide.", fx=(1, 2, 1), kw=("round",))),

    # Skarra Voss, the fence, at the Brine Lantern from day 2.
    ("skarra", "skarra", "d", T(
        "You buy pearls.",
        "I buy what people sell me. Sellers don't leave names, lawyer.",
        log="Skarra buys pearls and asks no names.", fx=(-1, -1, 0), kw=("jix",))),
    ("skarra", "skarra", "p", T(
        "Did you buy star pearls this week?",
        "Two blue hearts, on the second, from a Deloony in a watchman's coat. He wanted three thousand.",
        "What did you give him?",
        "Eight hundred. He took it, coughing like his own child was sick.",
        log="Skarra bought two blue pearls on 2.3. from a Deloony in a watchman's coat.", fx=(2, 2, 1),
        kw=("jix",), persons=("jix",))),
    ("tobin", "skarra", "d", T(
        "Do you know Tobin Ashgrove?",
        "Never heard the name.",
        log="Skarra never heard of Tobin.", fx=(-1, -1, 0))),
    ("tobin", "skarra", "p", T(
        "Was the seller Tobin Ashgrove?",
        "Grey at the temples, a co-op token on his coat. You tell me.",
        log="Skarra's seller wore a co-op token.", fx=(-1, -1, 0))),
    ("hidden", "skarra", "p", T(
        "Thirty-eight more were found in his boat.",
        "Then he should have sold me all forty. He'd be on a freighter by now.",
        log="Skarra: he should have sold her all forty.", fx=(0, 0, 0))),

    # Jix Tallow, the barman, at the Brine Lantern from day 1.
    ("jix", "jix", "dp", T(
        "You keep the bar at the Brine Lantern.",
        "Eight years. I pour, I don't listen.",
        log="Jix has kept the bar for eight years.", kw=("skarra",), persons=("skarra",))),
    ("skarra", "jix", "d", T(
        "Does Skarra Voss buy stolen pearls?",
        "Half the reef passes through her hands. A hundred thieves could have sold her those.",
        log="Jix: a hundred thieves sell to Skarra.", fx=(-1, -1, 0))),
    ("skarra", "jix", "p", T(
        "Who met Skarra Voss on the second?",
        "A Deloony in a watchman's coat. An hour in the back booth. He paid for his drink with a co-op token.",
        log="Jix: a watchman met Skarra on 2.3. and paid with a co-op token.", fx=(0, 0, 0))),
    ("tobin", "jix", "d", T(
        "Have you seen Tobin Ashgrove here?",
        "I pour drinks, lawyer. Faces I leave to the police.",
        log="Jix will not say whom he has seen.", fx=(-1, 0, -1))),
    ("tobin", "jix", "p", T(
        "Have you seen Tobin Ashgrove here?",
        "The watchman? The day after the theft, with Skarra. First time in twenty years he set foot in here.",
        log="Jix saw Tobin with Skarra the day after the theft.", fx=(2, 2, 1))),

    # Dr. Corra Prane, the infirmary's doctor, at the office from day 1.
    ("treatment", "prane", "d", T(
        "Nell Ashgrove is your patient.",
        "A brave child. Without the cure she would not have seen the summer. Now she will.",
        log="Dr. Prane: the cure saved Nell's life.", fx=(-2, 0, -2))),
    ("treatment", "prane", "p", T(
        "Who paid for Nell's cure?",
        "Her father, on the third. Three thousand crowns in cash, in an oilcloth bundle that smelled of the sea.",
        "Did he know he could have paid within a year?",
        "He never asked. The fathers of Port Wender don't ask, they pay.",
        log="Tobin paid 3,000 crowns in cash on 3.3.; he never asked about paying later.", fx=(2, 2, 1))),
    ("nell", "prane", "d", T(
        "How ill was Nell?",
        "Lung fever, the fishers' illness. She could not climb the stairs to my room.",
        log="Nell was gravely ill.", fx=(-1, 0, -1), net=("fever",))),
    ("nell", "prane", "p", T(
        "How ill was Nell?",
        "Lung fever. Treatable, and treated at once under the law, whether the parent can pay or not.",
        log="Nell would have been treated whether Tobin could pay or not.", fx=(0, 1, -1), net=("fever",))),

    # Inspector Tal Rhoe, the harbour police, at the office from day 2.
    ("rhoe", "rhoe", "d", T(
        "You arrested Tobin Ashgrove.",
        "His key, his round, his door. It was enough.",
        "You searched his cottage?",
        "And found nothing. We never looked at anyone else.",
        log="Rhoe found nothing and never looked at anyone else.", fx=(-2, -2, -1), kw=("cottage",))),
    ("rhoe", "rhoe", "p", T(
        "You arrested Tobin Ashgrove.",
        "His key opened the door at ten past two. The log does not lie.",
        log="Rhoe: Tobin's key opened the door.", fx=(0, 0, 0), kw=("doorlog",))),
    ("theft", "rhoe", "d", T(
        "Did you look at the manager, who holds the other key?",
        "She had an alibi from her cat and a chain round her neck. We did not find her worth a look.",
        log="Rhoe never looked into Hestra Vallon.", fx=(-1, -2, -1), kw=("shares",))),
    ("theft", "rhoe", "p", T(
        "How was the vault opened?",
        "With the watchman's key, no force, six minutes. A man who knew exactly which trays to empty.",
        log="Rhoe: the watchman's key, six minutes, the right trays.", fx=(1, 2, 1))),
    ("hidden", "rhoe", "dp", T(
        "Why was the boat never searched?",
        "Nobody thought of it. A watchman's boat is a rotten hull full of nets.",
        log="Rhoe never thought of searching the boat.", fx=(-1, -1, 0))),
]
