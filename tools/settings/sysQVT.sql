-- Settings database of the servo sizing tool (Data/sysQVT.qvt).
-- make-settings-db runs this text in one transaction; the program only reads the result.
-- Every reader takes columns by position, so the column names below are for people only.
-- Rows are inserted in the order the program shows and reads them.

-- ---------------------------------------------------------------------------------------
-- Default parameter sets, one table per mechanism kind: (name, value, unit, description).
-- The defaults describe a small machine axis. Each set runs through a calculation with a
-- positive constant-speed time and leaves a handful of motors, never the whole catalogue:
-- the small 40 mm motors fail the inertia ratio, and the ball screw's 3600 rpm rules out
-- the motors that top out at 3000 rpm.
-- Units are the first choice of the unit editor where that choice reads naturally.
-- ---------------------------------------------------------------------------------------

-- Ball screw: 30 kg on a 10 mm pitch screw, 36 m/min over 300 mm (3600 rpm, direct drive).
CREATE TABLE SYS_USERSET_MODE1 (name TEXT, value REAL, unit TEXT, description TEXT);
INSERT INTO SYS_USERSET_MODE1 VALUES
    ('RN',  1,    ' ',       'JR减速倍数'),
    ('V',   36,   'm/min',   '工作台移动速度'),
    ('S',   300,  'mm',      '单一行程移动距离'),
    ('F',   20,   'N',       '外力'),
    ('rho', 7870, 'kg/m^3',  '比重'),
    ('mu',  0.1,  ' ',       '滑轨摩擦系数'),
    ('eta', 0.9,  ' ',       '由电机至导螺的传动效率'),
    ('tA',  0.1,  'sec',     '电机加速时间'),
    ('tD',  0.1,  'sec',     '电机减速时间'),
    ('tS',  0.3,  'sec',     '停止时间'),
    ('ML',  20,   'kg',      '工作台上负载质量'),
    ('MT',  10,   'kg',      '移动工作台质量'),
    ('PB',  10,   'mm',      '导螺节距'),
    ('LB',  800,  'mm',      '导螺长度'),
    ('DB',  20,   'mm',      '导螺外径'),
    ('JR',  0,    'kg*cm^2', '减速机惯量'),
    ('JC',  0.1,  'kg*cm^2', '联轴接器惯量'),
    ('JS',  0,    'kg*cm^2', '联轴器衔接轴惯量');

-- Rack and pinion: the same carriage on a 30 mm pinion behind a 1:5 gearbox, 30 m/min over 500 mm.
CREATE TABLE SYS_USERSET_MODE2 (name TEXT, value REAL, unit TEXT, description TEXT);
INSERT INTO SYS_USERSET_MODE2 VALUES
    ('RN',  5,    ' ',       'JR减速倍数'),
    ('V',   30,   'm/min',   '工作台移动速度'),
    ('S',   500,  'mm',      '单一行程移动距离'),
    ('F',   20,   'N',       '外力'),
    ('rho', 7870, 'kg/m^3',  '比重'),
    ('mu',  0.1,  ' ',       '滑轨摩擦系数'),
    ('eta', 0.9,  ' ',       '由电机至导螺的传动效率'),
    ('tA',  0.1,  'sec',     '电机加速时间'),
    ('tD',  0.1,  'sec',     '电机减速时间'),
    ('tS',  0.3,  'sec',     '停止时间'),
    ('ML',  20,   'kg',      '工作台上负载质量'),
    ('MT',  10,   'kg',      '移动工作台质量'),
    ('LG',  500,  'mm',      '齿条长度'),
    ('DG',  30,   'mm',      '齿条直径'),
    ('JR',  0,    'kg*cm^2', '减速机惯量'),
    ('JC',  0.1,  'kg*cm^2', '联轴接器惯量'),
    ('JS',  0,    'kg*cm^2', '联轴器衔接轴惯量');

-- Roller feed: two 100 mm rollers pressing the workpiece with 200 N, 1:5 gearbox, 30 m/min over 1 m.
CREATE TABLE SYS_USERSET_MODE3 (name TEXT, value REAL, unit TEXT, description TEXT);
INSERT INTO SYS_USERSET_MODE3 VALUES
    ('RN',  5,    ' ',       'JR减速倍数'),
    ('V',   30,   'm/min',   '工作台移动速度'),
    ('S',   1000, 'mm',      '单一行程移动距离'),
    ('F',   50,   'N',       '外力'),
    ('FP',  200,  'N',       '滚轮挤压工件造成的反力'),
    ('mu',  0.1,  ' ',       '滑轨摩擦系数'),
    ('eta', 0.9,  ' ',       '由电机至导螺的传动效率'),
    ('tA',  0.2,  'sec',     '电机加速时间'),
    ('tD',  0.2,  'sec',     '电机减速时间'),
    ('tS',  0.5,  'sec',     '停止时间'),
    ('DR',  100,  'mm',      '滚筒直径'),
    ('DS',  30,   'mm',      '轴承直径'),
    ('JRO', 20,   'kg*cm^2', '滚轮惯量'),
    ('JR',  0,    'kg*cm^2', '减速机惯量'),
    ('JC',  0.1,  'kg*cm^2', '联轴接器惯量'),
    ('JS',  0,    'kg*cm^2', '联轴器衔接轴惯量');

-- Belt conveyor: 50 kg on a 5 kg belt climbing 5 degrees, 80 mm drum behind a 1:10 gearbox,
-- 20 m/min over 2 m.
CREATE TABLE SYS_USERSET_MODE4 (name TEXT, value REAL, unit TEXT, description TEXT);
INSERT INTO SYS_USERSET_MODE4 VALUES
    ('RN',    10,   ' ',       'JR减速倍数'),
    ('V',     20,   'm/min',   '工作台移动速度'),
    ('S',     2000, 'mm',      '单一行程移动距离'),
    ('theta', 5,    'deg',     '传动端滚轮上升的角度'),
    ('mu',    0.1,  ' ',       '滑轨摩擦系数'),
    ('eta',   0.85, ' ',       '由电机至导螺的传动效率'),
    ('tA',    0.3,  'sec',     '电机加速时间'),
    ('tD',    0.3,  'sec',     '电机减速时间'),
    ('tS',    1,    'sec',     '停止时间'),
    ('ML',    50,   'kg',      '工作台上负载质量'),
    ('MB',    5,    'kg',      '铝带质量'),
    ('DR',    80,   'mm',      '滚筒直径'),
    ('JRO',   10,   'kg*cm^2', '滚轮惯量'),
    ('JR',    0.5,  'kg*cm^2', '减速机惯量'),
    ('JC',    0.1,  'kg*cm^2', '联轴接器惯量'),
    ('JS',    0,    'kg*cm^2', '联轴器衔接轴惯量'),
    ('WRN',   2,    ' ',       '滚筒数量');

-- ---------------------------------------------------------------------------------------
-- Motor catalogue: the 200 V line of SVD2 drives with SMQ motors, 50 W to 7.5 kW.
-- Motor text: SMQ-<power in 10 W><L/M/H inertia><flange mm>-<rated speed / 100 rpm>.
-- Rated torque = 9.55 * P[W] / rated speed, peak torque three times that. The drive's
-- capacitor energy grows with its rating. The last eight columns hold the per-motor
-- results of a calculation and start at zero. The model texts must match the program's
-- model-name table row by row.
-- ---------------------------------------------------------------------------------------
CREATE TABLE Motor_PARAM (
    drive_model   TEXT,
    motor_model   TEXT,
    power_kW      REAL,
    rated_torque  REAL,  -- N*m
    max_torque    REAL,  -- N*m
    rated_speed   REAL,  -- rpm
    max_speed     REAL,  -- rpm
    rotor_inertia REAL,  -- 1e-4 kg*m^2
    capacitor_J   REAL,  -- energy the drive's capacitors absorb
    flange_mm     REAL,
    Trms REAL, TA REAL, TD REAL, Pr REAL, EA REAL, ED REAL, EE REAL, ER REAL
);
INSERT INTO Motor_PARAM VALUES
    ('SVD2-01A', 'SMQ-005L40-30', 0.05, 0.159, 0.477, 3000, 6000, 0.025, 4, 40, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-01A', 'SMQ-005H40-30', 0.05, 0.159, 0.477, 3000, 6000, 0.04, 4, 40, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-01A', 'SMQ-010L40-30', 0.1, 0.318, 0.954, 3000, 6000, 0.05, 4, 40, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-01A', 'SMQ-010H40-30', 0.1, 0.318, 0.954, 3000, 6000, 0.078, 4, 40, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-02A', 'SMQ-020L60-30', 0.2, 0.637, 1.91, 3000, 6000, 0.16, 6, 60, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-02A', 'SMQ-020H60-30', 0.2, 0.637, 1.91, 3000, 6000, 0.26, 6, 60, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-04A', 'SMQ-040L60-30', 0.4, 1.27, 3.81, 3000, 6000, 0.3, 9, 60, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-04A', 'SMQ-040H60-30', 0.4, 1.27, 3.81, 3000, 6000, 0.5, 9, 60, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-04A', 'SMQ-040M80-30', 0.4, 1.27, 3.81, 3000, 6000, 0.67, 9, 80, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-08A', 'SMQ-060M80-30', 0.6, 1.91, 5.73, 3000, 6000, 0.85, 14, 80, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-08A', 'SMQ-075L80-30', 0.75, 2.39, 7.17, 3000, 6000, 1, 14, 80, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-08A', 'SMQ-075H80-30', 0.75, 2.39, 7.17, 3000, 6000, 1.55, 14, 80, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-10A', 'SMQ-100L80-30', 1, 3.18, 9.54, 3000, 5000, 1.3, 18, 80, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-10A', 'SMQ-100M130-20', 1, 4.78, 14.3, 2000, 3000, 6, 18, 130, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-10A', 'SMQ-085M130-15', 0.85, 5.41, 16.2, 1500, 3000, 7, 18, 130, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-15A', 'SMQ-150L100-30', 1.5, 4.78, 14.3, 3000, 5000, 1.9, 22, 100, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-15A', 'SMQ-150M130-20', 1.5, 7.16, 21.5, 2000, 3000, 8.5, 22, 130, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-15A', 'SMQ-130M130-15', 1.3, 8.28, 24.8, 1500, 3000, 10, 22, 130, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-20A', 'SMQ-200L100-30', 2, 6.37, 19.1, 3000, 5000, 2.6, 27, 100, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-20A', 'SMQ-200M130-20', 2, 9.55, 28.7, 2000, 3000, 11, 27, 130, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-20A', 'SMQ-180M130-15', 1.8, 11.5, 34.5, 1500, 3000, 13, 27, 130, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-25A', 'SMQ-250L130-30', 2.5, 7.96, 23.9, 3000, 5000, 4.2, 31, 130, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-25A', 'SMQ-250M130-20', 2.5, 11.9, 35.7, 2000, 3000, 14, 31, 130, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-30A', 'SMQ-300L130-30', 3, 9.55, 28.7, 3000, 5000, 5.2, 36, 130, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-30A', 'SMQ-300M130-20', 3, 14.3, 42.9, 2000, 3000, 17, 36, 130, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-30A', 'SMQ-290M180-15', 2.9, 18.5, 55.5, 1500, 3000, 36, 36, 180, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-35A', 'SMQ-350L130-30', 3.5, 11.1, 33.3, 3000, 5000, 7, 40, 130, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-40A', 'SMQ-400L130-30', 4, 12.7, 38.1, 3000, 5000, 9, 45, 130, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-40A', 'SMQ-400M180-20', 4, 19.1, 57.3, 2000, 3000, 42, 45, 180, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-45A', 'SMQ-440M180-15', 4.4, 28, 84, 1500, 3000, 55, 52, 180, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-45A', 'SMQ-450L130-30', 4.5, 14.3, 42.9, 3000, 5000, 11, 52, 130, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-50A', 'SMQ-500L130-30', 5, 15.9, 47.7, 3000, 5000, 14, 58, 130, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-50A', 'SMQ-500M180-20', 5, 23.9, 71.7, 2000, 3000, 55, 58, 180, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-55A', 'SMQ-550M180-15', 5.5, 35, 105, 1500, 3000, 90, 65, 180, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-55A', 'SMQ-550M180-20', 5.5, 26.3, 78.9, 2000, 3000, 65, 65, 180, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-60A', 'SMQ-600L180-30', 6, 19.1, 57.3, 3000, 5000, 30, 72, 180, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-60A', 'SMQ-600M180-20', 6, 28.7, 86.1, 2000, 3000, 72, 72, 180, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-70A', 'SMQ-700M180-20', 7, 33.4, 100, 2000, 3000, 88, 85, 180, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-70A', 'SMQ-700M180-15', 7, 44.6, 134, 1500, 3000, 110, 85, 180, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-75A', 'SMQ-750M180-15', 7.5, 47.8, 143, 1500, 3000, 125, 100, 180, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-75A', 'SMQ-750H180-15', 7.5, 47.8, 143, 1500, 3000, 160, 100, 180, 0, 0, 0, 0, 0, 0, 0, 0);

-- ---------------------------------------------------------------------------------------
-- Planetary reducers of the PGX line, one frame per motor flange of the catalogue (40, 60,
-- 80, 100, 130 and 180 mm): a reducer fits the motors whose flange equals its frame.
-- Model text: PGX<frame mm>-<ratio>. Ratios 3 to 10 have one stage (efficiency 0.97),
-- 15 to 100 two (0.94, half the input inertia, more backlash). The output torques follow the
-- frame, lower at the smallest and largest ratio of a stage; the emergency torque is twice
-- the rated one. The input inertia is what the motor sees, in 10^-4 kg*m^2 as the catalogue
-- gives its rotors.
-- ---------------------------------------------------------------------------------------
CREATE TABLE Reducer_PARAM (
    model            TEXT,
    frame_mm         REAL,
    ratio            REAL,
    stages           REAL,
    efficiency       REAL,
    input_inertia    REAL,  -- 1e-4 kg*m^2
    rated_torque     REAL,  -- N*m at the output, RMS over the cycle
    emergency_torque REAL,  -- N*m at the output, never to be exceeded
    max_input_speed  REAL,  -- rpm
    backlash_arcmin  REAL
);
INSERT INTO Reducer_PARAM VALUES
    ('PGX040-3', 40, 3, 1, 0.97, 0.036, 7.6, 15.2, 10000, 12),
    ('PGX040-4', 40, 4, 1, 0.97, 0.03, 9, 18, 10000, 12),
    ('PGX040-5', 40, 5, 1, 0.97, 0.027, 9, 18, 10000, 12),
    ('PGX040-7', 40, 7, 1, 0.97, 0.024, 8.1, 16.2, 10000, 12),
    ('PGX040-10', 40, 10, 1, 0.97, 0.0225, 6.3, 12.6, 10000, 12),
    ('PGX040-15', 40, 15, 2, 0.94, 0.015, 8.1, 16.2, 10000, 16),
    ('PGX040-20', 40, 20, 2, 0.94, 0.0135, 9, 18, 10000, 16),
    ('PGX040-25', 40, 25, 2, 0.94, 0.0127, 9, 18, 10000, 16),
    ('PGX040-30', 40, 30, 2, 0.94, 0.012, 8.1, 16.2, 10000, 16),
    ('PGX040-40', 40, 40, 2, 0.94, 0.012, 9, 18, 10000, 16),
    ('PGX040-50', 40, 50, 2, 0.94, 0.0112, 9, 18, 10000, 16),
    ('PGX040-70', 40, 70, 2, 0.94, 0.0112, 8.1, 16.2, 10000, 16),
    ('PGX040-100', 40, 100, 2, 0.94, 0.0105, 6.3, 12.6, 10000, 16),
    ('PGX060-3', 60, 3, 1, 0.97, 0.168, 24, 48, 8000, 8),
    ('PGX060-4', 60, 4, 1, 0.97, 0.14, 28, 56, 8000, 8),
    ('PGX060-5', 60, 5, 1, 0.97, 0.126, 28, 56, 8000, 8),
    ('PGX060-7', 60, 7, 1, 0.97, 0.112, 25, 50, 8000, 8),
    ('PGX060-10', 60, 10, 1, 0.97, 0.105, 19.6, 39.2, 8000, 8),
    ('PGX060-15', 60, 15, 2, 0.94, 0.07, 25, 50, 8000, 12),
    ('PGX060-20', 60, 20, 2, 0.94, 0.063, 28, 56, 8000, 12),
    ('PGX060-25', 60, 25, 2, 0.94, 0.0595, 28, 56, 8000, 12),
    ('PGX060-30', 60, 30, 2, 0.94, 0.056, 25, 50, 8000, 12),
    ('PGX060-40', 60, 40, 2, 0.94, 0.056, 28, 56, 8000, 12),
    ('PGX060-50', 60, 50, 2, 0.94, 0.0525, 28, 56, 8000, 12),
    ('PGX060-70', 60, 70, 2, 0.94, 0.0525, 25, 50, 8000, 12),
    ('PGX060-100', 60, 100, 2, 0.94, 0.049, 19.6, 39.2, 8000, 12),
    ('PGX080-3', 80, 3, 1, 0.97, 0.72, 55, 110, 6000, 8),
    ('PGX080-4', 80, 4, 1, 0.97, 0.6, 65, 130, 6000, 8),
    ('PGX080-5', 80, 5, 1, 0.97, 0.54, 65, 130, 6000, 8),
    ('PGX080-7', 80, 7, 1, 0.97, 0.48, 58, 116, 6000, 8),
    ('PGX080-10', 80, 10, 1, 0.97, 0.45, 46, 92, 6000, 8),
    ('PGX080-15', 80, 15, 2, 0.94, 0.3, 58, 116, 6000, 12),
    ('PGX080-20', 80, 20, 2, 0.94, 0.27, 65, 130, 6000, 12),
    ('PGX080-25', 80, 25, 2, 0.94, 0.255, 65, 130, 6000, 12),
    ('PGX080-30', 80, 30, 2, 0.94, 0.24, 58, 116, 6000, 12),
    ('PGX080-40', 80, 40, 2, 0.94, 0.24, 65, 130, 6000, 12),
    ('PGX080-50', 80, 50, 2, 0.94, 0.225, 65, 130, 6000, 12),
    ('PGX080-70', 80, 70, 2, 0.94, 0.225, 58, 116, 6000, 12),
    ('PGX080-100', 80, 100, 2, 0.94, 0.21, 46, 92, 6000, 12),
    ('PGX100-3', 100, 3, 1, 0.97, 2.16, 110, 220, 6000, 8),
    ('PGX100-4', 100, 4, 1, 0.97, 1.8, 130, 260, 6000, 8),
    ('PGX100-5', 100, 5, 1, 0.97, 1.62, 130, 260, 6000, 8),
    ('PGX100-7', 100, 7, 1, 0.97, 1.44, 117, 234, 6000, 8),
    ('PGX100-10', 100, 10, 1, 0.97, 1.35, 91, 182, 6000, 8),
    ('PGX100-15', 100, 15, 2, 0.94, 0.9, 117, 234, 6000, 12),
    ('PGX100-20', 100, 20, 2, 0.94, 0.81, 130, 260, 6000, 12),
    ('PGX100-25', 100, 25, 2, 0.94, 0.765, 130, 260, 6000, 12),
    ('PGX100-30', 100, 30, 2, 0.94, 0.72, 117, 234, 6000, 12),
    ('PGX100-40', 100, 40, 2, 0.94, 0.72, 130, 260, 6000, 12),
    ('PGX100-50', 100, 50, 2, 0.94, 0.675, 130, 260, 6000, 12),
    ('PGX100-70', 100, 70, 2, 0.94, 0.675, 117, 234, 6000, 12),
    ('PGX100-100', 100, 100, 2, 0.94, 0.63, 91, 182, 6000, 12),
    ('PGX130-3', 130, 3, 1, 0.97, 7.2, 204, 408, 4500, 8),
    ('PGX130-4', 130, 4, 1, 0.97, 6, 240, 480, 4500, 8),
    ('PGX130-5', 130, 5, 1, 0.97, 5.4, 240, 480, 4500, 8),
    ('PGX130-7', 130, 7, 1, 0.97, 4.8, 216, 432, 4500, 8),
    ('PGX130-10', 130, 10, 1, 0.97, 4.5, 168, 336, 4500, 8),
    ('PGX130-15', 130, 15, 2, 0.94, 3, 216, 432, 4500, 12),
    ('PGX130-20', 130, 20, 2, 0.94, 2.7, 240, 480, 4500, 12),
    ('PGX130-25', 130, 25, 2, 0.94, 2.55, 240, 480, 4500, 12),
    ('PGX130-30', 130, 30, 2, 0.94, 2.4, 216, 432, 4500, 12),
    ('PGX130-40', 130, 40, 2, 0.94, 2.4, 240, 480, 4500, 12),
    ('PGX130-50', 130, 50, 2, 0.94, 2.25, 240, 480, 4500, 12),
    ('PGX130-70', 130, 70, 2, 0.94, 2.25, 216, 432, 4500, 12),
    ('PGX130-100', 130, 100, 2, 0.94, 2.1, 168, 336, 4500, 12),
    ('PGX180-3', 180, 3, 1, 0.97, 26.4, 425, 850, 4000, 8),
    ('PGX180-4', 180, 4, 1, 0.97, 22, 500, 1000, 4000, 8),
    ('PGX180-5', 180, 5, 1, 0.97, 19.8, 500, 1000, 4000, 8),
    ('PGX180-7', 180, 7, 1, 0.97, 17.6, 450, 900, 4000, 8),
    ('PGX180-10', 180, 10, 1, 0.97, 16.5, 350, 700, 4000, 8),
    ('PGX180-15', 180, 15, 2, 0.94, 11, 450, 900, 4000, 12),
    ('PGX180-20', 180, 20, 2, 0.94, 9.9, 500, 1000, 4000, 12),
    ('PGX180-25', 180, 25, 2, 0.94, 9.35, 500, 1000, 4000, 12),
    ('PGX180-30', 180, 30, 2, 0.94, 8.8, 450, 900, 4000, 12),
    ('PGX180-40', 180, 40, 2, 0.94, 8.8, 500, 1000, 4000, 12),
    ('PGX180-50', 180, 50, 2, 0.94, 8.25, 500, 1000, 4000, 12),
    ('PGX180-70', 180, 70, 2, 0.94, 8.25, 450, 900, 4000, 12),
    ('PGX180-100', 180, 100, 2, 0.94, 7.7, 350, 700, 4000, 12);

-- ---------------------------------------------------------------------------------------
-- Drives: one row per drive model of Motor_PARAM. The 200 V line rectifies 220 V to a DC bus
-- of about 310 V. The drives up to 400 W have no braking resistor of their own (power and
-- resistance 0); the larger ones carry one, and every drive names the smallest external
-- resistance its braking transistor can take.
-- ---------------------------------------------------------------------------------------
CREATE TABLE Drive_PARAM (
    drive_model    TEXT,
    bus_voltage    REAL,  -- V
    resistor_W     REAL,  -- built-in braking resistor's power, 0 when none
    resistor_ohm   REAL,  -- its resistance, 0 when none
    min_ohm        REAL   -- smallest external resistance allowed
);
INSERT INTO Drive_PARAM VALUES
    ('SVD2-01A', 310, 0,   0,  50),
    ('SVD2-02A', 310, 0,   0,  50),
    ('SVD2-04A', 310, 0,   0,  40),
    ('SVD2-08A', 310, 40,  50, 40),
    ('SVD2-10A', 310, 40,  40, 30),
    ('SVD2-15A', 310, 60,  40, 25),
    ('SVD2-20A', 310, 80,  25, 20),
    ('SVD2-25A', 310, 80,  25, 20),
    ('SVD2-30A', 310, 100, 20, 15),
    ('SVD2-35A', 310, 100, 20, 15),
    ('SVD2-40A', 310, 120, 15, 12),
    ('SVD2-45A', 310, 120, 15, 12),
    ('SVD2-50A', 310, 150, 12, 10),
    ('SVD2-55A', 310, 150, 12, 10),
    ('SVD2-60A', 310, 200, 10, 8),
    ('SVD2-70A', 310, 200, 10, 8),
    ('SVD2-75A', 310, 250, 8,  6);

-- ---------------------------------------------------------------------------------------
-- Densities in kg/m^3, in the order of the density choice of the parameter table.
-- ---------------------------------------------------------------------------------------
CREATE TABLE SYS_DENSITY (material TEXT, density REAL, note TEXT);
INSERT INTO SYS_DENSITY VALUES
    ('锇(Os)',  22660, 'densest natural element'),
    ('铱(Ir)',  22650, 'platinum group metal'),
    ('铂(Pt)',  21450, 'platinum group metal'),
    ('金(Au)',  19300, 'noble metal'),
    ('钨(W)',   19250, 'heavy alloy counterweights'),
    ('铀(U)',   19050, 'depleted uranium'),
    ('汞(Hg)',  13580, 'liquid at room temperature'),
    ('钯(Pd)',  12023, 'platinum group metal'),
    ('铅(Pb)',  11340, 'ballast'),
    ('银(Ag)',  10490, 'noble metal'),
    ('铜(Cu)',  8960,  'pure copper; brass about 8500'),
    ('铁(Fe)',  7870,  'pure iron; carbon steel about 7850'),
    ('锡(Sn)',  7310,  'white tin'),
    ('钛(Ti)',  4507,  'light structural metal'),
    ('铝(Al)',  2700,  'pure aluminium; alloys 2650 to 2800'),
    ('钻石(*)', 3500,  'diamond');

-- ---------------------------------------------------------------------------------------
-- Inertia calculator defaults: (value, unit, description, extra), one table per list.
-- A steel part (7850 kg/m^3) in metres and kilograms. The inertia lists hold the masses
-- that the mass lists beside them give, so "mass known" works with the defaults too.
-- Tables *1 feed a shape's mass list, tables *2 its inertia list.
-- ---------------------------------------------------------------------------------------

-- Shape 1, solid cylinder: L, rho, R0 / m.
CREATE TABLE MSGWINDOW_TABLE_A1 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_A1 VALUES
    (0.2,  'm',      '长度', 'length'),
    (7850, 'kg/m^3', '比重', 'steel'),
    (0.05, 'm',      '外径', 'outer radius');
CREATE TABLE MSGWINDOW_TABLE_A2 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_A2 VALUES
    (12.3308, 'kg', '质量', 'mass');

-- Shape 2, hollow cylinder: L, rho, R0, R1 / m.
CREATE TABLE MSGWINDOW_TABLE_B1 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_B1 VALUES
    (0.2,  'm',      '长度', 'length'),
    (7850, 'kg/m^3', '比重', 'steel'),
    (0.05, 'm',      '外径', 'outer radius'),
    (0.03, 'm',      '内径', 'inner radius');
CREATE TABLE MSGWINDOW_TABLE_B2 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_B2 VALUES
    (7.89168, 'kg', '质量', 'mass');

-- Shape 3, solid cone: no mass list; L, rho, R0.
CREATE TABLE MSGWINDOW_TABLE_C1 (value REAL, unit TEXT, description TEXT, extra TEXT);
CREATE TABLE MSGWINDOW_TABLE_C2 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_C2 VALUES
    (0.2,  'm',      '长度', 'height'),
    (7850, 'kg/m^3', '比重', 'steel'),
    (0.05, 'm',      '外径', 'base radius');

-- Shape 4, gear pair by diameters: rho, D1, D2, W / m1, m2.
CREATE TABLE MSGWINDOW_TABLE_D1 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_D1 VALUES
    (7850, 'kg/m^3', '比重',           'steel'),
    (0.04, 'm',      '传动端齿轮直径', 'driving gear'),
    (0.12, 'm',      '负载齿轮直径',   'load gear'),
    (0.02, 'm',      '轮宽',           'face width');
CREATE TABLE MSGWINDOW_TABLE_D2 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_D2 VALUES
    (0.197292, 'kg', '质量', 'driving gear'),
    (1.77563,  'kg', '质量', 'load gear');

-- Shape 5, truncated cone: no mass list; L, rho, R0, R1.
CREATE TABLE MSGWINDOW_TABLE_E1 (value REAL, unit TEXT, description TEXT, extra TEXT);
CREATE TABLE MSGWINDOW_TABLE_E2 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_E2 VALUES
    (0.2,  'm',      '长度', 'length'),
    (7850, 'kg/m^3', '比重', 'steel'),
    (0.05, 'm',      '外径', 'large end radius'),
    (0.03, 'm',      '内径', 'small end radius');

-- Shapes 6 and 7, gear pair by tooth counts: rho, D1, D2, W / G1, G2, m1, m2.
CREATE TABLE MSGWINDOW_TABLE_F1 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_F1 VALUES
    (7850, 'kg/m^3', '比重',           'steel'),
    (0.04, 'm',      '传动端齿轮直径', 'driving gear'),
    (0.12, 'm',      '负载齿轮直径',   'load gear'),
    (0.02, 'm',      '轮宽',           'face width');
CREATE TABLE MSGWINDOW_TABLE_F2 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_F2 VALUES
    (20,       ' ',  '传动端齿轮齿数', 'teeth'),
    (60,       ' ',  '负载端齿轮齿数', 'teeth'),
    (0.197292, 'kg', '传动轮质量',     'driving gear'),
    (1.77563,  'kg', '负载轮质量',     'load gear');
CREATE TABLE MSGWINDOW_TABLE_G2 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_G2 VALUES
    (20,       ' ',  '传动端齿轮齿数', 'teeth'),
    (60,       ' ',  '负载端齿轮齿数', 'teeth'),
    (0.197292, 'kg', '质量',           'driving gear'),
    (1.77563,  'kg', '质量',           'load gear');

-- ---------------------------------------------------------------------------------------
-- English of the texts above that the user reads (parameter descriptions, materials, the
-- inertia calculator's rows), by the Chinese text they stand for. A file without this table
-- shows its own texts in either language.
-- ---------------------------------------------------------------------------------------
CREATE TABLE SYS_TEXT_EN (source TEXT PRIMARY KEY, english TEXT NOT NULL);
INSERT INTO SYS_TEXT_EN VALUES
    ('JR减速倍数',                 'Reduction ratio'),
    ('工作台移动速度',             'Table speed'),
    ('单一行程移动距离',           'Stroke length'),
    ('外力',                       'External force'),
    ('比重',                       'Density'),
    ('滑轨摩擦系数',               'Guide friction coefficient'),
    ('由电机至导螺的传动效率',     'Efficiency from motor to load'),
    ('电机加速时间',               'Motor acceleration time'),
    ('电机减速时间',               'Motor deceleration time'),
    ('停止时间',                   'Dwell time'),
    ('工作台上负载质量',           'Load mass on the table'),
    ('移动工作台质量',             'Table mass'),
    ('导螺节距',                   'Screw lead'),
    ('导螺长度',                   'Screw length'),
    ('导螺外径',                   'Screw diameter'),
    ('减速机惯量',                 'Reducer inertia'),
    ('联轴接器惯量',               'Coupling inertia'),
    ('联轴器衔接轴惯量',           'Coupling shaft inertia'),
    ('齿条直径',                   'Rack gear diameter'),
    ('齿条长度',                   'Rack gear length'),
    ('滚筒直径',                   'Roller diameter'),
    ('滚轮惯量',                   'Roller inertia'),
    ('滚筒数量',                   'Number of rollers'),
    ('滚轮挤压工件造成的反力',     'Reaction force of the rollers on the work'),
    ('传动端滚轮上升的角度',       'Incline of the driven roller'),
    ('轴承直径',                   'Bearing diameter'),
    ('铝带质量',                   'Belt mass'),
    ('长度',                       'Length'),
    ('外径',                       'Outer radius'),
    ('内径',                       'Inner radius'),
    ('质量',                       'Mass'),
    ('传动端齿轮直径',             'Driving gear diameter'),
    ('负载齿轮直径',               'Load gear diameter'),
    ('轮宽',                       'Gear width'),
    ('传动端齿轮齿数',             'Driving gear teeth'),
    ('负载端齿轮齿数',             'Load gear teeth'),
    ('传动轮质量',                 'Driving gear mass'),
    ('负载轮质量',                 'Load gear mass'),
    ('锇(Os)',                     'Osmium (Os)'),
    ('铱(Ir)',                     'Iridium (Ir)'),
    ('铂(Pt)',                     'Platinum (Pt)'),
    ('金(Au)',                     'Gold (Au)'),
    ('钨(W)',                      'Tungsten (W)'),
    ('铀(U)',                      'Uranium (U)'),
    ('汞(Hg)',                     'Mercury (Hg)'),
    ('钯(Pd)',                     'Palladium (Pd)'),
    ('铅(Pb)',                     'Lead (Pb)'),
    ('银(Ag)',                     'Silver (Ag)'),
    ('铜(Cu)',                     'Copper (Cu)'),
    ('铁(Fe)',                     'Iron (Fe)'),
    ('锡(Sn)',                     'Tin (Sn)'),
    ('钛(Ti)',                     'Titanium (Ti)'),
    ('铝(Al)',                     'Aluminium (Al)'),
    ('钻石(*)',                    'Diamond (*)');
