"""Death at Villa Aurum: a poisoning among the rich of a Bedora trade world.

Shipping magnate Cassius Vend dies at his anniversary dinner after one goblet of starwine. The Deloony cook he
dismissed that morning is charged: greyleaf, a Zanatti poison root, was found in the kitchen bin. But the goblet
came from the cellar, the partner he was about to buy out poured the toast, and a lady in gold bought greyleaf
at the market that afternoon.
"""
from make_cases import Talk as T

CASE = dict(
    planet="Solvenna",
    planetPicture="planet2",
    percents=(20, 65, 15),
    planetDescription="The golden ringed world of the Bedora trading houses. Its cities never sleep, its markets "
                      "sell everything from every star, and its villas are worth more than whole Deloony farm worlds.",
    name="Death at Villa Aurum",
    picture="case2",
    levelIntroduction="A full case. Cassius Vend, master of Vend Shipping, was poisoned at his own anniversary "
                      "dinner. His dismissed cook stands accused of murder. Nine persons, three places, and a "
                      "trial on the fifth day.",
    defenseIntroduction="Pell Ambry cooked for the Vend household for eleven years. On the morning of the "
                        "anniversary dinner Cassius Vend dismissed him; that night Vend died of greyleaf poison and "
                        "the police found greyleaf in Pell's kitchen bin. Pell swears he never touched the wine. "
                        "Find out who did.",
    prosecutionIntroduction="Cassius Vend died at his own table, poisoned with greyleaf. The cook he had thrown "
                            "out that morning prepared the dinner, and the poison lay in the kitchen bin. Build a "
                            "case the jury cannot doubt before the trial on the fifth day.",
    color=(255, 220, 150),
    song=4,
    judge="Judge Octavia Brell",
    judgePicture=4,
    prosecution="The City Prosecutor of Solvenna",
    defense="Pell Ambry",
    charge="the murder of Cassius Vend",
    startDate="3.11.2413",
    trialStartDay=5,
)

LAW = [
    "Criminal Code of Solvenna, section 211 (Murder): Whoever kills a person by poison, weapon or trap, with "
    "intent and forethought, is punished with imprisonment for life.",
    "Criminal Code of Solvenna, section 214 (Poisons): The trade in greyleaf root and its extracts is forbidden "
    "on Solvenna. Whoever sells or holds it is punished with up to five years.",
    "Code of Procedure, section 9 (Motive): A motive alone is no proof. The court must be shown the means and "
    "the opportunity.",
    "Trading Houses Act, section 40 (Partners): On the death of a partner his shares pass to the other partners "
    "unless his will or a signed contract of purchase says otherwise.",
]

PERSONS = [
    ("pell", "Pell Ambry", "dm3", 0, "office"),        # the accused cook, on bail
    ("livia", "Livia Sarn", "bf2", 0, "villa"),        # Vend's business partner, staying at the villa
    ("quint", "Quint Osmer", "bm2", 0, "villa"),       # the old butler
    ("dorian", "Dorian Vend", "bm3", 1, "market"),     # the nephew, who spends his days in the market
    ("greta", "Greta Lind", "df2", 1, "market"),       # the kitchen maid, shopping for her new house
    ("nyx", "Nyx Arro", "zf2", 2, "market"),           # a Zanatti smuggler, back at her stall on day 2
    ("tomas", "Tomas Ferro", "zm5", 1, "hangar"),      # Vend's private pilot
    ("ilse", "Dr. Ilse Marr", "bf3", 1, "office"),     # the coroner, who visits the office
    ("kell", "Inspector Rudo Kell", "zm3", 2, "office"),  # the police inspector, free from day 2
]

PLACES = [
    ("office", "Office", "", []),
    ("court", "Court", "court", []),
    ("villa", "Villa Aurum", "villa", [
        (65, 478, 585, 568, "stain"),       # the round rug under the table
        (532, 372, 628, 468, "vase"),       # the gold vase
        (270, 72, 380, 160, "chandelier"),  # the crystal chandelier
        (182, 392, 468, 468, "contract"),   # the couch
    ]),
    ("market", "Golden Market", "market", [
        (182, 342, 318, 468, "herbstall"),  # the second stall, under the teal awning
        (502, 342, 638, 468, "spices"),     # the last stall, under the violet awning
    ]),
    ("hangar", "Vend Shipping Hangar", "hangar", [
        (290, 250, 360, 460, "flightlog"),  # the rocket on its pad
        (30, 430, 90, 490, "crates"),       # the crates by the left wall
    ]),
]

KEYWORDS = [
    ("report", "Police report#", 4),
    ("cassius", "Cassius Vend$", 1),
    ("dinner", "Anniversary dinner$", 1),
    ("greyleaf", "Greyleaf", 1),
    ("coroner", "Coroner's findings", 4),
    ("bin", "Kitchen bin", 4),
    ("dismissal", "Dismissal", 1),
    ("goblet", "Starwine goblet", 1),
    ("cellar", "Wine cellar", 1),
    ("stain", "Stain on the rug", 3),
    ("vase", "Gold vase", 3),
    ("chandelier", "Chandelier%", 3),
    ("contract", "Buyout contract", 3),
    ("livia", "Livia Sarn", 1),
    ("company", "Vend Shipping", 2),
    ("poisonlaw", "Poison law#", 2),
    ("greyleafnet", "Greyleaf root", 2),
    ("herbstall", "Herb stall", 3),
    ("lady", "Lady in gold", 1),
    ("nyx", "Nyx Arro", 1),
    ("dorian", "Dorian Vend", 1),
    ("debts", "Dorian's debts", 1),
    ("will", "Will of Cassius Vend", 2),
    ("flightlog", "Flight log", 3),
    ("flight", "Afternoon flight", 1),
    ("tomas", "Tomas Ferro", 1),
    ("quarrel", "Quarrel in the kitchen", 1),
    ("serving", "Serving the wine", 1),
    ("toast", "The toast", 1),
    ("vial", "Empty vial", 1),
    ("spices", "Spice crates%", 3),
    ("kell", "Inspector Kell", 1),
    ("prints", "Prints on the vial", 4),
    ("ticket", "Ticket off-world", 1),
    ("crates", "Hangar crates%", 3),
    ("guests", "Dinner guests", 1),
    ("timeofdeath", "Time of death", 1),
    ("gloves", "Gold gloves", 1),
]

TALKS = [
    ("report", None, "dp", T(
        "POLICE REPORT, SOLVENNA CITY. On 3.11. at ten in the evening Cassius Vend, 61, collapsed at the table of "
        "his anniversary dinner at Villa Aurum and died within minutes. The coroner found greyleaf poison. A "
        "greyleaf root was found in the kitchen bin. The cook, Pell Ambry, dismissed by Vend that morning, "
        "prepared the dinner. He was charged with murder and released on bail.",
        log="Vend poisoned with greyleaf at his dinner. Greyleaf in the kitchen bin. The cook Pell Ambry charged.",
        kw=("greyleaf", "coroner", "bin", "dismissal", "timeofdeath"), places=("villa",),
        persons=("pell", "livia", "quint", "ilse"))),

    # Police data, stated in court.
    ("coroner", None, "p", T(
        "CORONER'S DATA: death by greyleaf extract, taken with wine shortly before ten. Greyleaf acts within "
        "minutes.",
        "The coroner found greyleaf extract in Cassius Vend's body, taken with his wine shortly before ten.",
        log="Greyleaf in the wine, shortly before ten.", fx=(3, 3, 3))),
    ("coroner", None, "d", T(
        "CORONER'S DATA: death by greyleaf EXTRACT, taken with wine shortly before ten. An extract is pressed "
        "from the root and kept in a vial; it is not a thing a cook makes in a kitchen.",
        "The poison was an extract from a vial, not a root from a kitchen.",
        log="The poison was an extract, kept in a vial.", fx=(-1, -1, 0))),
    ("bin", None, "p", T(
        "POLICE DATA: one whole greyleaf root, wrapped in a kitchen cloth, found in the kitchen bin of Villa "
        "Aurum.",
        "A greyleaf root was found in the bin of the accused's kitchen.",
        log="A greyleaf root in the kitchen bin.", fx=(5, 5, 4))),
    ("bin", None, "d", T(
        "POLICE DATA: one WHOLE greyleaf root in the kitchen bin, uncut. Nothing had been pressed from it.",
        "The root in the kitchen bin was whole and uncut: nobody made poison from it.",
        log="The root in the bin was whole - never used.", fx=(-2, -3, -1))),
    ("prints", None, "d", T(
        "POLICE DATA: the vial from the gold vase carries no prints at all, only fine threads of gold cloth.",
        "The vial carried no fingerprints, only threads of gold cloth, as from a glove.",
        log="No prints on the vial, only gold threads as from a glove.", fx=(-2, -2, -1))),
    ("prints", None, "p", T(
        "POLICE DATA: the vial from the gold vase carries no prints at all, only fine threads of gold cloth.",
        log="No prints on the vial, only gold threads as from a glove.")),

    # Villa Aurum.
    ("stain", None, "dp", T(
        "A dark stain on the rug where Vend fell. The goblet rolled here; the wine smells faintly of bitter "
        "almonds.",
        "The spilt wine on the rug smelled of greyleaf, the poison was in the goblet.",
        log="The poison was in the goblet's wine.", fx=(1, 1, 1), kw=("goblet",))),
    ("vase", None, "d", T(
        "Deep inside the gold vase lies a small empty glass vial, its stopper still warm with a bitter smell.",
        "An empty vial that had held greyleaf was hidden in the gold vase of the dining hall.",
        log="An empty greyleaf vial in the gold vase of the dining hall.", fx=(-1, -1, 0),
        kw=("vial", "prints"))),
    ("vase", None, "p", T(
        "Deep inside the gold vase lies a small empty glass vial, its stopper still warm with a bitter smell.",
        log="An empty greyleaf vial in the gold vase of the dining hall.",
        kw=("vial", "prints"))),
    ("chandelier", None, "dp", T("A crystal chandelier worth a small moon. It saw everything and says nothing.",
                                 log="The chandelier is silent.")),
    ("contract", None, "d", T(
        "Papers on the couch: a contract by which Cassius Vend buys out his partner Livia Sarn for a tenth of "
        "what her shares are worth. His signature is there. The line for hers is empty.",
        "Vend was about to force his partner Livia Sarn to sell her shares for a tenth of their worth.",
        log="Vend's buyout contract against Livia Sarn, unsigned by her.", fx=(-1, -2, -1),
        kw=("livia",), net=("company",))),
    ("contract", None, "p", T(
        "Papers on the couch: a contract by which Cassius Vend buys out his partner Livia Sarn for a tenth of "
        "what her shares are worth. His signature is there. The line for hers is empty.",
        log="Vend's buyout contract against Livia Sarn, unsigned by her.",
        kw=("livia",), net=("company",))),

    # Golden Market.
    ("herbstall", None, "d", T(
        "The herb stall sells sweetroot and dreamleaf. Under the counter, a box smells of greyleaf. The stall's "
        "mark is a black feather: Nyx Arro's.",
        "Greyleaf was sold under the counter at Nyx Arro's herb stall in the Golden Market.",
        log="Greyleaf under the counter of Nyx Arro's stall.", fx=(-1, -1, 0), kw=("nyx",), persons=("nyx",))),
    ("herbstall", None, "p", T(
        "The herb stall sells sweetroot and dreamleaf. Under the counter, a box smells of greyleaf. The stall's "
        "mark is a black feather: Nyx Arro's.",
        log="Greyleaf under the counter of Nyx Arro's stall.", kw=("nyx",), persons=("nyx",))),
    ("spices", None, "dp", T("Crates of fire pepper and star anise. Nothing that kills, except slowly.",
                             log="Only spices.")),

    # Hangar.
    ("flightlog", None, "d", T(
        "The rocket's flight log: 3.11., 14:10, Villa Aurum to Golden Market, passenger L. Sarn. 15:40 back.",
        "The flight log shows that Livia Sarn flew to the Golden Market on the afternoon of the murder.",
        log="Livia Sarn flew to the Golden Market on the afternoon of the murder.", fx=(-1, -2, -1),
        kw=("flight", "livia"))),
    ("flightlog", None, "p", T(
        "The rocket's flight log: 3.11., 14:10, Villa Aurum to Golden Market, passenger L. Sarn. 15:40 back.",
        log="Livia Sarn flew to the Golden Market on the afternoon of the murder.",
        kw=("flight", "livia"))),
    ("crates", None, "dp", T("Crates of Vend Shipping spare parts. Dust on every lid.",
                             log="Dusty crates.")),

    # The net.
    ("company", None, "dp", T(
        "SOLVENNA BOURSE: Vend Shipping shares jump after the death of Cassius Vend. Partner Livia Sarn takes "
        "control of the house; the buyout she was fighting is dead with him.",
        log="Livia Sarn controls Vend Shipping now that Vend is dead.", kw=("will",))),
    ("poisonlaw", None, "dp", T(
        "SOLVENNA LAW PORTAL: greyleaf is forbidden. Its extract is tasteless in wine and kills in minutes. "
        "See: Greyleaf root.",
        log="Greyleaf is forbidden; its extract is tasteless in wine.", net=("greyleafnet",))),
    ("greyleafnet", None, "dp", T(
        "HERBAL OF THE OUTER ARMS: Greyleaf, a Zanatti root. Sold in secret on Solvenna at the Golden Market. "
        "Only a press and a still make the extract; the raw root is harmless to touch.",
        log="Greyleaf is sold at the Golden Market; the root must be pressed and stilled to make poison.",
        places=("market",), kw=("herbstall",))),
    ("will", None, "dp", T(
        "SOLVENNA REGISTRY OF WILLS: Cassius Vend leaves the villa to his nephew Dorian Vend. His shares pass to "
        "his partner. The buyout contract was never signed.",
        log="Dorian inherits the villa; Livia keeps the company.", kw=("dorian",), persons=("dorian",))),

    # Pell Ambry, the accused, in the office.
    ("cassius", "pell", "d", T(
        "Tell me about Cassius Vend.",
        "Eleven years I cooked for him. He was hard, but I never wished him dead.",
        "Why did he dismiss you?",
        "He found out I had asked Livia Sarn for work. He called it treason.",
        log="Pell cooked for Vend 11 years; dismissed for asking Livia Sarn for work.", fx=(0, -1, 0),
        kw=("livia",))),
    ("cassius", "pell", "p", T(
        "You hated Cassius Vend.",
        "I did not hate him. He threw me out, yes.",
        log="Pell admits Vend threw him out.", fx=(1, 0, 1))),
    ("dismissal", "pell", "dp", T(
        "When were you dismissed?",
        "That very morning. He told me to cook the dinner first and then go. Who does that?",
        log="Vend made Pell cook the dinner before leaving.", fx=(1, 0, 0))),
    ("greyleaf", "pell", "d", T(
        "Did you know what greyleaf was?",
        "A root, I thought, for the pot. Somebody left it with my vegetables. I threw it away, whole.",
        log="Pell found a strange root among his vegetables and threw it away whole.", fx=(-1, -1, -1),
        kw=("bin",))),
    ("greyleaf", "pell", "p", T(
        "Greyleaf was found in your bin.",
        "I threw it there. I did not know what it was.",
        "A cook who does not know his roots?",
        "It came with the delivery. I don't buy Zanatti roots.",
        log="Pell says the root came with the delivery.", fx=(1, 1, 0))),
    ("goblet", "pell", "dp", T(
        "Did you pour the wine?",
        "Never. Wine is the butler's work. I never leave the kitchen during a dinner.",
        log="Pell never served wine; that is the butler's work.", fx=(0, -1, 0), kw=("serving", "cellar"))),
    ("quarrel", "pell", "dp", T(
        "They say you quarrelled with Vend in the kitchen.",
        "I told him what I thought of him. Loudly. Then I cooked his dinner, the best of my life.",
        log="Pell quarrelled loudly with Vend, then cooked.", fx=(2, 2, 1))),
    ("ticket", "pell", "d", T(
        "You bought a ticket off-world.",
        "For my sister's wedding on Verdalis. I bought it a month ago, ask the port.",
        log="Pell's ticket is for his sister's wedding, bought a month ago.", fx=(0, -1, 0))),
    ("ticket", "pell", "p", T(
        "You were ready to flee the planet.",
        "I was ready to go to a wedding.",
        log="Pell was about to leave the planet.", fx=(2, 1, 1))),
    ("guests", "pell", "dp", T(
        "Who was at the dinner?",
        "Vend, his partner Livia Sarn, his nephew Dorian. Quint served. Greta helped me in the kitchen.",
        log="At the dinner: Vend, Livia Sarn, Dorian Vend; Quint served; Greta in the kitchen.", fx=(0, 0, 0),
        kw=("dorian",), persons=("dorian", "greta"))),

    # Livia Sarn at the villa.
    ("cassius", "livia", "dp", T(
        "You were Cassius Vend's partner.",
        "For twenty years. We built Vend Shipping together, whatever the name says.",
        log="Livia: twenty years as Vend's partner.", fx=(0, 0, 0), net=("company",))),
    ("livia", "livia", "d", T(
        "Vend was about to buy you out for a tenth of your shares' worth.",
        "Who told you that? Those papers meant nothing.",
        "They carried his signature.",
        "And not mine. I would never have signed. I did not need to kill him to say no.",
        log="Livia denies the buyout mattered.", fx=(-1, -1, -1), kw=("contract",))),
    ("livia", "livia", "p", T(
        "How did you get on with Cassius Vend?",
        "Like partners do. We argued, we made money.",
        log="Livia: partners argue and make money.", fx=(0, 0, 0))),
    ("flight", "livia", "d", T(
        "You flew to the Golden Market on the afternoon of the murder.",
        "For gloves. A lady needs gloves for an anniversary.",
        "Gold gloves?",
        "I will not answer questions about my wardrobe.",
        log="Livia flew to the market 'for gloves' and would not say more.", fx=(-2, -2, -1), kw=("gloves",),
        places=("hangar",), persons=("tomas",))),
    ("flight", "livia", "p", T(
        "You went to the market that afternoon?",
        "To buy gloves. Tomas flew me.",
        log="Livia bought gloves at the market.", fx=(0, 0, 0), kw=("tomas",), places=("hangar",),
        persons=("tomas",))),
    ("toast", "livia", "dp", T(
        "Who proposed the toast?",
        "I did. Twenty years of partnership. I held up my goblet and he drank from his.",
        log="Livia proposed the toast.", fx=(0, -1, 0))),
    ("dinner", "livia", "dp", T(
        "Tell me about the dinner.",
        "The food was perfect, as always. The cook was angry, everyone heard him in the kitchen.",
        log="Livia: everyone heard the cook shouting.", fx=(2, 1, 2), kw=("quarrel", "toast"))),
    ("gloves", "livia", "d", T(
        "The vial in the vase had gold threads on it, as from a glove.",
        "Half the ladies of Solvenna wear gold gloves.",
        "Half the ladies of Solvenna were not at that dinner.",
        "I want my lawyer.",
        log="Livia asks for her lawyer when asked about gold gloves.", fx=(-2, -2, -1))),

    # Quint Osmer, the butler.
    ("serving", "quint", "d", T(
        "Who served the wine?",
        "I carried the bottle up from the cellar and poured every goblet at the sideboard, madam and sirs.",
        "Did anyone touch the goblets after you?",
        "Madam Sarn carried the master's goblet to him herself, for the toast. A charming gesture, I thought.",
        log="Quint poured the wine; Livia Sarn carried Vend's goblet to him for the toast.", fx=(-2, -2, -1),
        kw=("toast", "cellar"))),
    ("serving", "quint", "p", T(
        "Who served the wine?",
        "I carried the bottle up from the cellar and poured every goblet at the sideboard, sir.",
        log="Quint poured the wine from the cellar.", kw=("toast", "cellar"))),
    ("cellar", "quint", "dp", T(
        "Could anyone get to the wine in the cellar?",
        "The cellar is locked. I opened the bottle myself at the table. The wine was clean.",
        log="The bottle was opened at the table; the wine itself was clean.", fx=(0, -1, 0))),
    ("quarrel", "quint", "p", T(
        "Did you hear the cook and your master quarrel?",
        "The whole house did. Mr Ambry said the master would 'choke on his own dinner'.",
        log="Pell said Vend would 'choke on his own dinner'.", fx=(3, 3, 2))),
    ("quarrel", "quint", "d", T(
        "What did the cook say in the quarrel?",
        "Angry words. Cooks are like that. He still cooked beautifully.",
        log="Quint: angry words, but Pell cooked beautifully.", fx=(1, 1, 1))),
    ("cassius", "quint", "dp", T(
        "What kind of master was Cassius Vend?",
        "A strict one. He kept a list of everyone who had disappointed him. It was a long list.",
        log="Vend kept a long list of people who disappointed him.", fx=(0, 0, -1), kw=("guests",))),
    ("vial", "quint", "dp", T(
        "A vial was found in the gold vase.",
        "In the dining hall? The cook never comes into the dining hall, sir. Never.",
        log="Quint: Pell never entered the dining hall.", fx=(-1, -2, -1))),
    ("guests", "quint", "dp", T(
        "Who was at the table?",
        "The master, Madam Sarn and young Mr Dorian. Mr Dorian left before the toast.",
        log="Dorian Vend left before the toast.", fx=(0, 0, 0), kw=("dorian",), persons=("dorian",))),

    # Dorian Vend, the nephew, in the market.
    ("dorian", "dorian", "dp", T(
        "You inherit the villa.",
        "And the debts that come with it. My uncle left me a house I cannot heat.",
        log="Dorian inherits the villa and its costs.", fx=(0, 0, 0), kw=("debts",))),
    ("debts", "dorian", "d", T(
        "You owe money, Mr Vend.",
        "To half the market. But I left the dinner before the toast, ask Quint. I was at the tables here.",
        log="Dorian has gambling debts but left before the toast.", fx=(0, 0, 0))),
    ("debts", "dorian", "p", T(
        "Your uncle's death pays your debts.",
        "A house does not pay debts. I was in the market when he died.",
        log="Dorian was at the market when Vend died.", fx=(0, 1, 0))),
    ("quarrel", "dorian", "p", T(
        "Did you hear the quarrel in the kitchen?",
        "I saw the cook shake a knife at my uncle. I thought nothing of it then.",
        log="Dorian saw Pell shake a knife at Vend.", fx=(3, 3, 2))),
    ("quarrel", "dorian", "d", T(
        "What did you see of the quarrel?",
        "A cook waving a knife while he talks. Pell always did that, he was chopping onions.",
        log="Dorian: Pell waves knives when he talks; he was chopping onions.", fx=(0, -1, 0))),
    ("lady", "dorian", "dp", T(
        "Did you see a lady in gold at the market that afternoon?",
        "Gold? Aunt Livia wears nothing else. I saw her skimmer land by the herb stalls.",
        log="Dorian saw Livia's skimmer by the herb stalls.", fx=(-1, -1, -1), kw=("flight",))),

    # Greta Lind, the kitchen maid, in the market.
    ("greyleaf", "greta", "dp", T(
        "Did you see the root in the kitchen?",
        "It was in the vegetable box when the delivery came. Pell picked it up, sniffed it and threw it away.",
        log="Greta saw Pell throw the root away at once.", fx=(-1, -1, -1))),
    ("dinner", "greta", "d", T(
        "Where was Pell during the dinner?",
        "At his stove, every minute. I carried the plates; he never left the kitchen.",
        log="Greta: Pell never left the kitchen during the dinner.", fx=(-2, -2, -1), kw=("serving",))),
    ("dinner", "greta", "p", T(
        "How was Pell during the dinner?",
        "In a black temper. He banged the pots and did not say a word to me all evening.",
        log="Greta: Pell was in a black temper all evening.", fx=(1, 1, 1), kw=("serving",))),
    ("ticket", "greta", "p", T(
        "Did Pell mention leaving the planet?",
        "He said he'd be gone within the week, one way or another.",
        log="Pell told Greta he'd be gone within the week.", fx=(2, 2, 1))),
    ("dismissal", "greta", "dp", T(
        "Why was Pell dismissed?",
        "Because he asked Madam Sarn for a place in her house. The master heard of it.",
        log="Pell was dismissed for asking Livia for work.", fx=(0, 0, 0), kw=("ticket",))),

    # Nyx Arro, the smuggler, from day 2.
    ("nyx", "nyx", "d", T(
        "You sell greyleaf.",
        "I sell herbs. If some herbs are forbidden, that is the law's problem.",
        "Did you sell greyleaf on the day Vend died?",
        "One root to a Deloony delivery boy, for a joke. And one vial of extract to a lady in gold.",
        log="Nyx sold a root to a delivery boy and a vial of extract to a lady in gold.", fx=(-1, -2, -1),
        kw=("lady",))),
    ("nyx", "nyx", "p", T(
        "You sell greyleaf.",
        "I sell herbs. If some herbs are forbidden, that is the law's problem.",
        "Did you sell greyleaf on the day Vend died?",
        "A root to a Deloony boy from the villa kitchens. What a lady in gold bought is her business.",
        log="Nyx sold a greyleaf root to a Deloony boy from the villa kitchens.", fx=(1, 1, 0),
        kw=("lady",))),
    ("lady", "nyx", "d", T(
        "Describe the lady in gold.",
        "Gold gloves, gold coat, Bedora, old money. She came in a skimmer with a Zanatti pilot.",
        log="The buyer: a Bedora lady in gold gloves, flown by a Zanatti pilot.", fx=(-2, -2, -1),
        kw=("gloves", "tomas"), persons=("tomas",))),
    ("lady", "nyx", "p", T(
        "Who bought the extract?",
        "A lady. I don't ask names.",
        log="Nyx will not name the buyer.", fx=(0, 0, 0))),
    ("greyleaf", "nyx", "p", T(
        "Could a cook make extract from a root?",
        "With a press and a still and a day, yes. A good cook has both.",
        log="A cook could press extract from a root in a day.", fx=(2, 2, 1))),

    # Tomas Ferro, the pilot, in the hangar.
    ("flight", "tomas", "dp", T(
        "Where did you fly on the afternoon of the dinner?",
        "Madam Sarn to the Golden Market and back. She bought gloves. And something small in a paper bag.",
        log="Tomas flew Livia to the market; she came back with gloves and a small paper bag.", fx=(-1, -2, -1),
        kw=("gloves",))),
    ("tomas", "tomas", "dp", T(
        "How long have you flown for the Vends?",
        "Six years. Mr Vend paid well and talked little. I'll miss that.",
        log="Tomas flew for Vend for six years.", fx=(0, 0, 0))),
    ("cassius", "tomas", "dp", T(
        "Did Vend have enemies?",
        "Everybody who ever signed a contract with him. Madam Sarn most of all, this last month.",
        log="Tomas: Livia was Vend's fiercest enemy this last month.", fx=(0, -1, 0), kw=("contract",))),

    # Dr. Ilse Marr, the coroner, in the office from day 1.
    ("timeofdeath", "ilse", "dp", T(
        "When was the poison taken?",
        "Within ten minutes of his death. Greyleaf extract does not wait.",
        "So it was in the last glass he drank.",
        "It was in the toast. There is no other way.",
        log="Dr. Marr: the poison was in the toast.", fx=(0, 0, 0), kw=("toast",))),
    ("greyleaf", "ilse", "d", T(
        "Could a raw root have killed him?",
        "Raw, it would have made him sick for a day. Only the pressed extract kills that fast.",
        log="Only the extract kills fast; the raw root would not.", fx=(-1, -2, -1), kw=("kell",))),
    ("greyleaf", "ilse", "p", T(
        "Is greyleaf hard to come by?",
        "Anyone with a Zanatti contact can have it by the evening.",
        log="Greyleaf is easy to get with a Zanatti contact.", fx=(1, 1, 0), kw=("kell",), persons=("kell",))),
    ("kell", "ilse", "d", T(
        "Who led the inquiry?",
        "Inspector Kell. He is thorough; he found the vial too, I believe.",
        log="Inspector Kell led the inquiry.", fx=(0, 0, 0), persons=("kell",))),

    # Inspector Rudo Kell, from day 2 in the office.
    ("kell", "kell", "dp", T(
        "You arrested Pell Ambry.",
        "Root in his bin, motive in his pocket. The case wrote itself.",
        "And the vial?",
        "We found it the next day. No prints. The prosecutor says it changes nothing.",
        log="Kell found the vial after the arrest; no prints.", fx=(2, 1, 1), kw=("vial", "prints"))),
    ("greyleaf", "kell", "p", T(
        "The root was in the cook's bin?",
        "Under the onion peel, wrapped in his own cloth.",
        log="The root was wrapped in Pell's own kitchen cloth.", fx=(2, 2, 2))),
    ("vial", "kell", "d", T(
        "Did you search Livia Sarn's rooms?",
        "We had our man. Nobody asked me to.",
        log="Kell never searched Livia Sarn's rooms.", fx=(-2, -1, -1))),
    ("ticket", "kell", "p", T(
        "Did the accused plan to leave?",
        "A ticket to Verdalis for the end of the week, in his coat.",
        log="A ticket to Verdalis in Pell's coat.", fx=(2, 2, 1))),
]
