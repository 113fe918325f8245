"""The Harvest Cells: a short first case on a farm world.

Eight power cells vanish from a farm's barn on the night a Zanatti cargo pilot lands in the field for repairs.
One cell turns up in his hold. The farmhand, who holds the only other key, has new money to spend.
"""
from make_cases import Talk as T

CASE = dict(
    planet="Verdalis",
    planetPicture="planet1",
    percents=(70, 20, 10),
    planetDescription="A green farm world of wide fields and small towns. The Deloony families grow grain and "
                      "fruit for half the sector; Bedora traders buy the harvest, and Zanatti pilots fly it out.",
    name="The Harvest Cells",
    picture="case1",
    levelIntroduction="A short case to learn the trade. Eight power cells were stolen from a farm on Verdalis "
                      "and a Zanatti pilot stands accused. Read the police report, visit the farm, talk to people "
                      "and search the net before the trial starts on the third day.",
    defenseIntroduction="Rix Valo, a Zanatti cargo pilot, landed his rocket on the Harl farm the night eight power "
                        "cells vanished from the barn. The police found one of them in his hold. Rix says he has "
                        "never seen the barn from inside. Find out who else could open that door.",
    prosecutionIntroduction="Eight power cells, the farm's whole winter reserve, were taken from the Harl farm on "
                            "Verdalis. A Zanatti pilot who landed in the field that night had one of them in his "
                            "hold. Show the jury how he did it before the trial on the third day.",
    color=(255, 240, 190),
    song=2,
    judge="Judge Anselm Pruk",
    judgePicture=1,
    prosecution="The Township of Low Verdal",
    defense="Rix Valo",
    charge="theft of eight power cells",
    startDate="4.6.2412",
    trialStartDay=3,
)

LAW = [
    "Farm Code of Verdalis, section 12 (Theft of farm stores): Whoever takes stores, seed, tools or power cells "
    "from a farm without the owner's leave is punished with up to two years of labour and pays back twice the "
    "value taken.",
    "Farm Code of Verdalis, section 31 (Emergency landing): A pilot in distress may land on any field. The owner "
    "must allow it; the pilot pays for the damage to the crop.",
    "Code of Procedure, section 4 (Evidence found): A thing found in the possession of the accused is evidence "
    "against him only when the court can see how it got there.",
]

PERSONS = [
    ("rix", "Rix Valo", "zm1", 0, "office"),     # the accused, out on bail: he comes to the office when called
    ("mara", "Mara Harl", "df1", 0, "farm"),     # the farmer
    ("selia", "Selia Dunmore", "bf1", 1, "cantina"),  # a trader in town from the second day
    ("juno", "Juno Kess", "zf3", 1, "cantina"),  # the cantina's barkeeper
    ("oskar", "Oskar Brenn", "dm1", 2, "farm"),  # the farmhand, back from the high fields on day 2
]

PLACES = [
    ("office", "Office", "", []),
    ("court", "Court", "court", []),
    ("farm", "Harl Farm", "farm", [
        (420, 340, 460, 380, "door"),     # the barn's dark door
        (560, 260, 604, 390, "silo"),     # the silo beside the barn
        (20, 470, 330, 595, "tracks"),    # the furrowed field in front
    ]),
    ("cantina", "The Broken Orbit", "cantina", [
        (0, 345, 651, 470, "receipt"),    # the long bar counter
        (60, 178, 590, 276, "bottles"),   # the two shelves of bottles
    ]),
]

KEYWORDS = [
    ("report", "Police report#", 4),
    ("cells", "Power cells$", 1),
    ("landing", "Rocket landing", 1),
    ("hold", "Cell in the hold", 4),
    ("door", "Barn door", 3),
    ("key", "Spare key", 1),
    ("tracks", "Tracks in the field", 3),
    ("silo", "Silo%", 3),
    ("repair", "Engine repair", 1),
    ("debts", "Rix's debts", 1),
    ("market", "Cell market", 2),
    ("buyers", "Cash buyers", 1),
    ("boots", "New boots", 1),
    ("night", "Night at the cantina", 1),
    ("receipt", "Receipt on the bar", 3),
    ("oskar", "Oskar Brenn", 1),
    ("farmlaw", "Farm Code#", 2),
    ("insurance", "Crop insurance", 2),
    ("claim", "Insurance claim", 1),
    ("bottles", "Bottles%", 3),
]

TALKS = [
    # The police report: shown to both sides, its discoveries always taken from the defense record.
    ("report", None, "dp", T(
        "POLICE REPORT, LOW VERDAL. On the night of 4.6. eight power cells were taken from the barn of the Harl "
        "farm. The farmer, Mara Harl, found the barn empty at dawn. A cargo rocket had landed in her field at "
        "midnight. Its pilot, Rix Valo, was held; one power cell was found in the hold of his rocket. He denies "
        "the theft.",
        log="Eight cells gone from the Harl barn. One found in Rix Valo's hold. He landed at midnight.",
        kw=("landing", "hold"), places=("farm",), persons=("rix", "mara"))),

    # Examinations at the farm and in the cantina.
    ("door", None, "d", T(
        "The barn door has a heavy lock. There are no scratches on it: whoever came in had a key.",
        "The lock of the barn door was opened with a key. It was not forced.",
        log="The barn was opened with a key.", fx=(-1, -1, -1), kw=("key",))),
    ("door", None, "p", T(
        "The barn door has a heavy lock. There are no scratches on it: whoever came in had a key.",
        log="The barn was opened with a key.", kw=("key",))),
    ("silo", None, "dp", T("Grain to the top of the silo, and the smell of summer. Nothing here for the case.",
                           log="Nothing in the silo.")),
    ("tracks", None, "d", T(
        "Boot prints in the soft furrows: they lead from the barn to the road, heavy, as if someone carried a load. "
        "None of them go towards the scorched patch where the rocket stood.",
        "The boot prints lead from the barn to the road, not to the rocket.",
        log="Heavy boot prints from the barn to the road - not towards the rocket.", fx=(-1, -1, 0),
        kw=("boots",))),
    ("tracks", None, "p", T(
        "Boot prints in the soft furrows: they lead from the barn to the road, heavy, as if someone carried a load. "
        "None of them go towards the scorched patch where the rocket stood.",
        log="Heavy boot prints from the barn to the road - not towards the rocket.", kw=("boots",))),
    ("receipt", None, "d", T(
        "Under a glass on the counter lies a crumpled trader's slip: 'Six cells, cash paid, O.B.' It is stamped "
        "with the date of the theft.",
        "A trader's slip for six power cells, paid in cash to someone signing O.B., dated the night of the theft.",
        log="A slip on the bar: six cells, cash, signed O.B.", fx=(-1, -2, -1), kw=("oskar", "buyers"))),
    ("receipt", None, "p", T(
        "Under a glass on the counter lies a crumpled trader's slip: 'Six cells, cash paid, O.B.' It is stamped "
        "with the date of the theft.",
        log="A slip on the bar: six cells, cash, signed O.B.", kw=("oskar", "buyers"))),
    ("bottles", None, "dp", T("Rows of bottles from every corner of the sector. Some of them are surely smuggled, "
                              "but that is not your case.", log="Only bottles.")),

    # The net.
    ("market", None, "dp", T(
        "VERDALIS TRADE NEWS: Power cells sell at twice last year's price since the new mines closed. Traders in "
        "the town cantinas pay cash and ask no questions. The Broken Orbit is the busiest market of them all.",
        log="Cells sell at double price for cash in the cantinas, above all The Broken Orbit.",
        kw=("buyers",), places=("cantina",), persons=("selia",))),
    ("farmlaw", None, "dp", T(
        "FARM CODE OF VERDALIS, summary for farmers: a pilot in distress may land on any field. Stolen stores are "
        "paid back twice by the thief. Insured stores are paid by the insurer first; see Crop insurance.",
        log="The Farm Code: emergency landings are allowed; insured stores are paid by the insurer.",
        net=("insurance",))),
    ("insurance", None, "dp", T(
        "LOW VERDAL MUTUAL: We pay twice the market price for stolen power cells, at once, on the farmer's word.",
        log="The insurer pays twice the market price for stolen cells.", kw=("claim",))),

    # Rix Valo, the accused, in the office.
    ("cells", "rix", "d", T(
        "They say you took eight power cells from the Harl barn.",
        "Eight cells? My rocket could not lift off with eight cells aboard after the damage it had. I took none. "
        "And if I had, where would the other seven be?",
        "And the one in your hold?",
        "Someone put it there while I was in town. The hatch does not lock, the repair had it open.",
        log="Rix: he took nothing; his hold hatch was open for the repair.", fx=(0, -1, 0), kw=("repair",))),
    ("cells", "rix", "p", T(
        "Eight power cells are missing, Valo. One was in your hold.",
        "I told the police already. I don't know how it got there.",
        "A cell does not walk into a rocket.",
        "Neither does a pilot into a locked barn.",
        log="Rix denies it and points at the locked barn.", fx=(2, 1, 2), kw=("repair",))),
    ("landing", "rix", "dp", T(
        "Why did you land on the Harl farm?",
        "My cooling loop burst over the hills. It was the nearest flat ground. I had to let the engine cool down.",
        "Where were you while it cooled?",
        "I walked to town, to The Broken Orbit. Juno, the barkeeper, can tell you when I came and left.",
        log="Rix walked to The Broken Orbit while his engine cooled. Juno Kess can confirm.", fx=(0, -1, 0),
        kw=("night",), places=("cantina",), persons=("juno",))),
    ("hold", None, "p", T(
        "POLICE DATA: power cell LV-0417, marked with the Harl farm's brand, found behind the pilot's seat in the "
        "hold of Rix Valo's rocket on the morning of 5.6.",
        "The police found cell LV-0417 from the Harl barn in the hold of the defendant's rocket.",
        log="Cell LV-0417 from the Harl barn was in Rix's hold.", fx=(6, 6, 6))),
    ("hold", None, "d", T(
        "POLICE DATA: one power cell found in the hold of Rix Valo's rocket. The hatch of the hold stood open for "
        "the repair. Seven cells were never found.",
        "Only one cell of eight was found on the rocket, in a hold that stood open all night.",
        log="One cell in an open hold; seven never found.", fx=(-1, -2, -1))),
    ("repair", "rix", "dp", T(
        "Tell me about the repair.",
        "A cooling loop, nothing more. I patched it at dawn and left a note for the farmer about the burnt crop. "
        "The police came before I could pay.",
        log="Rix patched a cooling loop at dawn and left a note for the farmer.", fx=(0, -1, 0))),
    ("debts", "rix", "d", T(
        "Do you owe money to anyone?",
        "Every pilot owes money to someone. I owe Selia Dunmore for fuel, that is no secret.",
        log="Rix owes Selia Dunmore for fuel.", fx=(2, 1, 1), persons=("selia",))),
    ("debts", "rix", "p", T(
        "You are deep in debt, are you not?",
        "That is my business.",
        "It becomes the court's business when cells go missing.",
        "I owe Selia Dunmore for fuel. I pay her every month.",
        log="Rix owes the trader Selia Dunmore money.", fx=(4, 2, 2), persons=("selia",))),
    ("oskar", "rix", "dp", T(
        "Do you know Oskar Brenn?",
        "The farmhand? I saw him once, at the bar, buying drinks for the whole room.",
        log="Rix saw Oskar buying drinks for everyone.", fx=(-1, 0, 0))),

    # Mara Harl at the farm.
    ("cells", "mara", "dp", T(
        "What happened to your power cells?",
        "Gone, all eight, the whole winter reserve. Without them the pumps stop when the frost comes. And prices "
        "are mad this year, look it up.",
        log="Mara lost her whole winter reserve; prices are high this year.", fx=(2, 1, 4), net=("market",))),
    ("landing", "mara", "dp", T(
        "Did you see the rocket land?",
        "I heard it at midnight, like thunder in the wheat. In the morning there was a burnt patch and a note "
        "on my door, saying he would pay.",
        log="Mara heard the landing at midnight and found Rix's note in the morning.", fx=(-1, 0, 0))),
    ("key", "mara", "dp", T(
        "Who has a key to the barn?",
        "Only me and Oskar Brenn, my farmhand. He was up in the high fields that night; from the second day on he "
        "works here on the farm again.",
        "Did you lock the barn that night?",
        "I always do. It was locked in the morning too, and empty.",
        log="Only Mara and her farmhand Oskar Brenn have barn keys. Oskar is back on day 2.", fx=(-2, -1, -1),
        kw=("oskar",), persons=("oskar",))),
    ("oskar", "mara", "dp", T(
        "Tell me about Oskar Brenn.",
        "A good worker, but he gambles. Lately he has money, he says from a lucky night at cards.",
        log="Oskar gambles and has had money lately.", fx=(-1, -1, 0), kw=("boots",))),
    ("claim", "mara", "d", T(
        "Have you claimed the cells from your insurer?",
        "Of course. They paid me twice the price the next day. I still want the thief in chains.",
        "So the theft did not cost you anything.",
        "It cost me a night's sleep and my trust in my own farmhand, if you must know.",
        log="Mara's insurer paid double. She half suspects Oskar herself.", fx=(-1, -1, -1))),
    ("claim", "mara", "p", T(
        "The insurer has paid you?",
        "Yes, twice the price. That does not make the theft less of a crime.",
        log="Mara was paid double by the insurer.", fx=(1, 1, 2))),

    # Selia Dunmore at the cantina.
    ("buyers", "selia", "d", T(
        "Do you buy power cells?",
        "I buy what sells. Cells sell very well this year.",
        "Did anyone sell you cells on the night of the theft?",
        "A young Deloony with straw in his hair. Six cells. He signed the slip O.B.",
        log="Selia bought six cells that night from a young Deloony who signed O.B.", fx=(-2, -3, -1),
        kw=("oskar", "receipt"))),
    ("buyers", "selia", "p", T(
        "Do you buy power cells?",
        "I buy what sells. Cells sell very well this year.",
        "From whom?",
        "From anyone who has some, lawyer. Farmhands, pilots, I don't ask.",
        log="Selia buys cells from anyone and asks no questions.", kw=("receipt",))),
    ("debts", "selia", "d", T(
        "Does Rix Valo owe you money?",
        "Two months of fuel. He pays slowly, but he pays. I would not call him a thief.",
        log="Selia: Rix pays slowly, but he is no thief.", fx=(0, -1, 0))),
    ("debts", "selia", "p", T(
        "How much does Rix Valo owe you?",
        "Two months of fuel. Almost the price of two cells, at today's prices.",
        log="Rix owes Selia about the price of two cells.", fx=(4, 4, 1))),
    ("cells", "selia", "dp", T(
        "What do you know about the stolen cells?",
        "Nothing that I would like to say in front of a judge, lawyer.",
        log="Selia does not want to talk about the cells.", fx=(0, 0, 0))),

    # Juno Kess, the barkeeper.
    ("night", "juno", "d", T(
        "Was Rix Valo here on the night of the theft?",
        "From half past midnight until the sun came up, asleep on that bench for most of it.",
        "Could he have left without you seeing?",
        "Not past me. The back door has been stuck since the rains.",
        log="Juno: Rix was in the cantina from half past midnight until dawn.", fx=(-2, -2, -1),
        kw=("debts",))),
    ("night", "juno", "p", T(
        "When did Rix Valo come in that night?",
        "Half past midnight. He drank on his tab, as always.",
        log="Rix came in at half past midnight and drank on his tab.", kw=("debts",))),
    ("boots", "juno", "dp", T(
        "Has anyone here shown new money lately?",
        "Oskar Brenn. New boots, a round for everybody, and he paid in trader's coin.",
        log="Oskar showed new boots and paid a round in trader's coin.", fx=(-1, -1, -1), kw=("buyers",))),
    ("repair", "juno", "dp", T(
        "Did Rix say why he came?",
        "He smelled of hot coolant and cursed his rocket all night. Pilots do.",
        log="Juno: Rix smelled of coolant and cursed his rocket.", fx=(0, 0, 0))),
    ("debts", "juno", "p", T(
        "Did Rix pay for his drinks?",
        "He asked me to write them on his tab. His tab is long.",
        log="Rix drinks on a long tab.", fx=(2, 2, 0))),

    # Oskar Brenn, from day 2.
    ("cells", "oskar", "dp", T(
        "Eight cells are gone from the barn you look after.",
        "I was up in the high fields. Ask anyone.",
        "Nobody was with you up there.",
        "The cows were. I know nothing about cells.",
        log="Oskar says he was alone in the high fields.", fx=(-1, -1, 0))),
    ("key", "oskar", "dp", T(
        "You have a key to the barn.",
        "I have. It is always on my belt. See?",
        log="Oskar carries his barn key on his belt.", fx=(-1, 0, 0))),
    ("boots", "oskar", "d", T(
        "Those are fine new boots, Oskar.",
        "I won them at cards. Is that a crime now?",
        "Cards, or cells?",
        "I have nothing more to say to you.",
        log="Oskar claims he won his money at cards, then refuses to talk.", fx=(-2, -1, -1))),
    ("boots", "oskar", "p", T(
        "Where did the money for your boots come from?",
        "Cards. Juno will tell you. The pilot stole the cells, not me.",
        log="Oskar blames the pilot.", fx=(2, 1, 2))),
    ("buyers", "oskar", "dp", T(
        "Do you know Selia Dunmore?",
        "Everybody knows her. I never sold her anything.",
        log="Oskar denies selling anything to Selia.", fx=(0, 0, 0))),
]
